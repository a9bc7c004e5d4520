#pragma once

// Colour measures for checking artwork and looks as people see them: relative
// luminance and contrast ratio as the web's accessibility guidelines define
// them, CIE lightness, and full dichromacy simulated in linear RGB (the
// matrices of Machado, Oliveira and Fernandes, 2009, at severity 1).
#include <QColor>
#include <algorithm>
#include <array>
#include <cmath>

namespace qdro::colourcheck {

enum class TVision { Normal, Protan, Deutan, Tritan };
constexpr std::array<TVision, 4> kVisions{TVision::Normal, TVision::Protan, TVision::Deutan,
                                          TVision::Tritan};

inline const char* Name(TVision v) {
  switch (v) {
    case TVision::Protan: return "protanopia";
    case TVision::Deutan: return "deuteranopia";
    case TVision::Tritan: return "tritanopia";
    default: return "normal vision";
  }
}

inline double Linear(int channel) {
  const double s = channel / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

// Relative luminance 0..1 of a colour as seen with the given vision.
inline double Luminance(QRgb c, TVision v = TVision::Normal) {
  using M = std::array<std::array<double, 3>, 3>;
  static constexpr M kProtan{{{0.152286, 1.052583, -0.204868},
                              {0.114503, 0.786281, 0.099216},
                              {-0.003882, -0.048116, 1.051998}}};
  static constexpr M kDeutan{{{0.367322, 0.860646, -0.227968},
                              {0.280085, 0.672501, 0.047413},
                              {-0.011820, 0.042940, 0.968881}}};
  static constexpr M kTritan{{{1.255528, -0.076749, -0.178779},
                              {-0.078411, 0.930809, 0.147602},
                              {0.004733, 0.691367, 0.303900}}};
  std::array<double, 3> rgb{Linear(qRed(c)), Linear(qGreen(c)), Linear(qBlue(c))};
  if (v != TVision::Normal) {
    const M& m = v == TVision::Protan ? kProtan : v == TVision::Deutan ? kDeutan : kTritan;
    const std::array<double, 3> in = rgb;
    for (int i = 0; i < 3; ++i)
      rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  }
  return 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
}

// The contrast ratio 1..21 of two colours.
inline double Contrast(QRgb a, QRgb b, TVision v = TVision::Normal) {
  const double la = Luminance(a, v);
  const double lb = Luminance(b, v);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE L*, 0 (black) to 100 (white).
inline double Lightness(QRgb c, TVision v = TVision::Normal) {
  const double y = Luminance(c, v);
  return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389.0 / 27;
}

}  // namespace qdro::colourcheck
