#pragma once
// Theme: the few looks the renderer adds on its own (the layout sets everything else): the typeface,
// corner rounding, pressed and disabled states, toggles, input fields and the letterbox.

#include <QColor>

namespace platform::qt::theme {

// The family texts fall back to when the engine's metrics name no font file to draw from.
inline constexpr const char* kFontFamily = "DejaVu Sans";

inline const QColor kBackground{0xF6, 0xF3, 0xEC};
inline const QColor kLetterbox{0x15, 0x2B, 0x2A};
inline const QColor kAccent{0xE0, 0x7A, 0x3F};
inline const QColor kPrimary{0x1F, 0x5C, 0x5A};
inline const QColor kInk{0x22, 0x30, 0x2F};
inline const QColor kPlaceholder{0x8A, 0x94, 0x92};
inline const QColor kLink{0x1F, 0x6F, 0xB0};
inline const QColor kFieldBorder{0xC9, 0xCF, 0xCC};

// Buttons drawn from a plain colour get this corner radius (canvas units), at most half their height.
inline constexpr double kButtonRadius = 28;
// A pressed button's background is darkened by this factor; one without a background is covered
// by the shade.
inline constexpr double kPressedDarken = 0.78;
inline const QColor kPressedShade{0, 0, 0, 46};
// Opacity factor of a button, toggle or field that is not interactable.
inline constexpr double kDisabledOpacity = 0.5;

} // namespace platform::qt::theme
