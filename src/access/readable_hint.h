#pragma once
// A field's hint (its placeholder text, "空ならファイル名") as readable as text: the desktop themes draw it
// barely darker than the field (1.10 : 1 under GTK's dark Adwaita, 1.18 : 1 under Fusion's dark palette).
// The hint keeps the theme's colour when that stands out at 4.5 : 1 from the field; else it is the
// theme's text colour mixed with the field's, just as far towards the field as stays readable. Kept so
// when the theme changes.
class QLineEdit;
class QColor;

namespace rupora {

void KeepHintReadable(QLineEdit* field);

// Contrast of two colours as the accessibility guidelines reckon it (WCAG relative luminance), 1 to 21.
double Contrast(const QColor& a, const QColor& b);

} // namespace rupora
