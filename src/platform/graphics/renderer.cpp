/*
 * Works out a renderer's look from a material that others may share and from its own values. Its
 * own colour wins over the material's, but the material's picture wins over its own. Shared
 * materials are never written to; a differing look goes into a new one.
 */
#include "platform/graphics/renderer.h"

#include "platform/graphics/draw_list.h"
#include "platform/scenes/fields.h"
#include "platform/world/roster.h"

namespace platform {
namespace {

// Stands in for a null material. Being static, it can be returned from by reference.
const Material& orPlain(const MaterialRef& material) {
    static const Material plain;
    return material ? *material : plain;
}

} // namespace

void Renderer::describe(Fields& fields) {
    fields("Material", material_)("Color", color_)("Picture", picture_)("Additive", additive_);
}

void Renderer::enabled() {
    Roster<Renderer>::join(*this);
}

void Renderer::disabled() {
    Roster<Renderer>::leave(*this);
}

Color Renderer::color() const {
    return color_.value_or(orPlain(material_).Color);
}

const PictureRef& Renderer::picture() const {
    return orPlain(material_).Picture ? material_->Picture : picture_;
}

const RenderTextureRef& Renderer::renderTexture() const {
    return orPlain(material_).RenderTexture;
}

void Renderer::setPicture(PictureRef picture) {
    if (orPlain(material_).Picture) {
        // The material's picture would hide the new one, so this renderer moves to a copy without
        // it.
        material_ = std::make_shared<Material>(Material{material_->Color, nullptr, renderTexture()});
    }
    picture_ = std::move(picture);
}

MaterialRef Renderer::material() const {
    // The render texture needs no comparison, since it comes only from the material.
    if (material_ && material_->Color == color() && material_->Picture == picture()) {
        return material_;
    }
    return std::make_shared<Material>(Material{color(), picture(), renderTexture()});
}

void Renderer::setMaterial(MaterialRef material) {
    material_ = std::move(material);
    // An own colour left in place would hide the new material's.
    color_.reset();
}

Bounds Renderer::bounds() const {
    const Bounds local = localBounds();
    const Mat4 toWorld = object().localToWorld();
    const Vec3 center = toWorld * Vec4(local.center(), 1);
    Vec3 reach(0);
    for (int axis = 0; axis < 3; ++axis) {
        // Adds up how far each half axis reaches: a 2 by 2 square turned by 45 degrees reaches
        // 0.707 + 0.707 = 1.414 in x and in y.
        reach += glm::abs(Vec3(toWorld[axis]) * local.size()[axis] / 2.0f);
    }
    return {center - reach, center + reach};
}

DrawItem Renderer::blankItem() const {
    return {{}, object().localToWorld(), color() * tint_ * withAlpha(white, opacity_), additive_, clip_};
}

} // namespace platform
