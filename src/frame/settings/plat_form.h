#pragma once

#include "platform/base/machine.h"

namespace casebook {

/// What the game assumes of its device. It lays every screen out for 3:2.
struct PlatForm {
    enum class eAspectRate { Rate_3_2, Rate_4_3, Rate_16_9 };

    static eAspectRate getDeviceRate() { return eAspectRate::Rate_3_2; }
    static bool isResolution320_480() { return false; }
    static bool is_4_7inch() { return false; }
    static bool is_iPadDevice() { return isModel("iPad"); }
    static bool is_iPhoneDevice() { return isModel("iPhone"); }

private:
    static bool isModel(const char* family) {
        return platform::machine().deviceModel.find(family) != std::string::npos;
    }
};

} // namespace casebook
