#include "window_kit/window_zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProxyStyle>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/painter_surface.h"
#include "drawing/picture_box.h"
#include "drawing/twips.h"
#include "platform/display_fit.h"
#include "window_kit/fit_text.h"

namespace rupora {
namespace {

constexpr char kSheetProperty[] = "ruporaZoomedSheet";
constexpr char kFontProperty[] = "ruporaFont";
constexpr char kLaidAtProperty[] = "ruporaLaidAtZoom";
// The zoom moves in fortieths (2.5 %): 125, 150 and 200 % are among them, and a window being dragged to
// another size loads a font for a few sizes only.
constexpr double kZoomSteps = 40;

QString SheetAtZoom(const QString& sheet) {
    static const QRegularExpression length(QStringLiteral("(\\d+)zpx"));
    QString out;
    qsizetype from = 0;
    for (auto it = length.globalMatch(sheet); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += sheet.mid(from, m.capturedStart() - from);
        out += QString::number(ZoomedPixels(m.captured(1).toInt())) + QStringLiteral("px");
        from = m.capturedEnd();
    }
    return out + sheet.mid(from);
}

QVariant FontValue(const SurfaceFont& font) {
    return QVariantList{font.family, font.points, font.bold};
}

SurfaceFont FontOf(const QVariant& value) {
    const QVariantList parts = value.toList();
    return {parts.value(0).toString(), parts.value(1).toDouble(), parts.value(2).toBool()};
}

// The controls of `window` itself, not of the windows over it (which are its children too).
QList<QWidget*> ControlsOf(QWidget* window) {
    QList<QWidget*> controls;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->window() == window) controls << w;
    return controls;
}

QSize SizeAt100(int heightTwips) {
    return {int(std::lround(kWindowWidthTwips / double(kTwipsPerPixel))),
            int(std::lround(heightTwips / double(kTwipsPerPixel)))};
}

// Keeps a window's size and its layout's zoom together (see window_zoom.h).
class WindowZoom : public QObject {
public:
    WindowZoom(QWidget* window, int heightTwips, std::function<void()> relaid, QWidget* over)
        : QObject(window), window_(window), heightTwips_(heightTwips), relaid_(std::move(relaid)),
          over_(over) {
        window->installEventFilter(this);
        all().push_back(this);
        limitSize();
        takeZoomSize();
    }
    ~WindowZoom() override { std::erase(all(), this); }

    static std::vector<WindowZoom*>& all() {
        static std::vector<WindowZoom*> windows;
        return windows;
    }

    // The zoom in force has changed: a shown window takes its size now, the others when shown.
    void zoomChanged() {
        if (window_->isVisible()) takeZoomSize();
    }

    QWidget* window() const { return window_; }

    // The window is the one in front again: the zoom fits it.
    void cameToFront() { resized(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_) return false;
        if (event->type() == QEvent::Resize) {
            resized();
        } else if (event->type() == QEvent::Show) {
            limitSize();
            if (over_ || window_->property(kLaidAtProperty).toDouble() != DisplayZoom()) takeZoomSize();
        }
        return false;
    }

private:
    // Between the 100 % size and the screen's available area less the frame: the frame the window
    // manager gave the window once it has one, the allowance for one before.
    void limitSize() {
        const QSize smallest = SizeAt100(heightTwips_);
        QSize largest = smallest;
        const QSize frame = window_->frameGeometry().size() - window_->size();
        if (const QScreen* screen = window_->screen())
            largest =
                (screen->availableGeometry().size() - (frame == QSize(0, 0) ? kWindowFrameAllowance : frame))
                    .expandedTo(smallest);
        window_->setMinimumSize(smallest);
        window_->setMaximumSize(largest);
    }

    void takeZoomSize() {
        if (window_->isMaximized() || window_->isFullScreen()) {
            resized();
            return;
        }
        // A window over a maximised one takes its size; else its own at the zoom in force.
        const bool overMaximised = over_ && (over_->isMaximized() || over_->isFullScreen());
        const QSize size = (overMaximised ? over_->size() : ZoomedLayoutSize(heightTwips_))
                               .boundedTo(window_->maximumSize())
                               .expandedTo(window_->minimumSize());
        if (over_) window_->move(over_->pos());
        const bool same = window_->size() == size;
        // Even at the same size: Qt gives a window never resized by the program the size of its contents
        // when shown.
        window_->resize(size);
        // A hidden window gets its resize event only when shown, and the same size none.
        if (same || !window_->isVisible()) relayout();
    }

    // A size the zoom in force does not give is the user's: the zoom follows it, the other windows take
    // it when shown.
    void resized() {
        limitSize();
        if (window_->size() != ZoomedLayoutSize(heightTwips_)) {
            const double zoom = ZoomToFit(window_->size(), heightTwips_);
            if (zoom != DisplayZoom()) {
                SetDisplayZoom(zoom);
                ZoomApplicationFont();
            }
        }
        // Laid out so already: nothing to do.
        if (window_->property(kLaidAtProperty).toDouble() == DisplayZoom() && window_->size() == laidSize_)
            return;
        relayout();
    }

    void relayout() {
        RelayoutAtZoom(window_, heightTwips_);
        laidSize_ = window_->size();
        if (relaid_) relaid_();
    }

    QWidget* window_;
    int heightTwips_;
    std::function<void()> relaid_;
    QPointer<QWidget> over_;
    QSize laidSize_;
};

// The desktop's style, with the marks of check boxes and option buttons and the scroll bars at the zoom.
class ZoomedStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int desktops = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_ScrollBarExtent:
        case PM_ScrollBarSliderMin:
            return desktops > 0 ? int(std::lround(desktops * DisplayZoom())) : desktops;
        default:
            return desktops;
        }
    }
};

// The values a control keeps for the relayout (its dynamic properties), as they are when it is made,
// looked up among its own: QObject::property searches the class's declared properties by name first,
// which made most of a relayout's cost.
class KeptValues {
public:
    explicit KeptValues(const QObject* object) : object_(object), names_(object->dynamicPropertyNames()) {}

    // The value kept under `name`; none when the control keeps none.
    QVariant get(const char* name) const {
        for (const QByteArray& own : names_)
            if (own == name) return object_->property(name);
        return {};
    }

private:
    const QObject* object_;
    QList<QByteArray> names_;
};

} // namespace

void ZoomDesktopStyle() {
    QApplication::setStyle(new ZoomedStyle);
}

void SetZoomedStyleSheet(QWidget* w, const QString& sheet) {
    w->setProperty(kSheetProperty, sheet);
    w->setStyleSheet(SheetAtZoom(sheet));
}

void SetZoomedFont(QWidget* w, const SurfaceFont& font) {
    w->setProperty(kFontProperty, FontValue(font));
    w->setFont(ToQFont(font));
}

double ZoomToFit(QSize size, int heightTwips) {
    // Less than half a pixel over the size is rounded into it by Px.
    const double across = (size.width() + 0.49) * kTwipsPerPixel / kWindowWidthTwips;
    const double down = (size.height() + 0.49) * kTwipsPerPixel / heightTwips;
    return std::max(1.0, std::floor(std::min(across, down) * kZoomSteps + 1e-9) / kZoomSteps);
}

QSize ZoomedLayoutSize(int heightTwips) {
    return {Px(kWindowWidthTwips), Px(heightTwips)};
}

void RelayoutAtZoom(QWidget* window, int heightTwips) {
    const QSize content = ZoomedLayoutSize(heightTwips);
    const QPoint offset(std::max(0, (window->width() - content.width()) / 2),
                        std::max(0, (window->height() - content.height()) / 2));
    const QList<QWidget*> controls = ControlsOf(window);
    // Fonts first: a control of its own size takes the size of its text in the new font. A font set
    // another way than SetFont (ToQFont at the zoom it was laid out at) grows by the zoom's change.
    const double laidAt = window->property(kLaidAtProperty).toDouble();
    const double change = laidAt > 0 ? DisplayZoom() / laidAt : 1;
    for (QWidget* w : QList<QWidget*>{window} + controls) {
        const KeptValues values(w);
        if (const QVariant font = values.get(kFontProperty); font.isValid()) {
            w->setFont(ToQFont(FontOf(font)));
        } else if (const QVariant unfitted = values.get(kUnfittedFontProperty); unfitted.isValid()) {
            // Its font before it was fitted, at the new zoom; fitted again below.
            QFont before = unfitted.value<QFont>();
            if (before.pointSizeF() > 0)
                before.setPointSizeF(before.pointSizeF() * DisplayZoom() /
                                     values.get(kUnfittedZoomProperty).toDouble());
            w->setFont(before);
        } else if (change != 1 && w->testAttribute(Qt::WA_SetFont) && w->font().pointSizeF() > 0) {
            QFont grown = w->font();
            grown.setPointSizeF(grown.pointSizeF() * change);
            w->setFont(grown);
        }
    }
    // A sheet set again polishes the controls in it anew: only when its lengths change.
    for (QWidget* w : controls) {
        const QVariant sheet = KeptValues(w).get(kSheetProperty);
        if (!sheet.isValid()) continue;
        const QString zoomed = SheetAtZoom(sheet.toString());
        if (zoomed != w->styleSheet()) w->setStyleSheet(zoomed);
    }
    for (QWidget* w : controls) {
        const KeptValues values(w);
        const QPoint shift = w->parentWidget() == window ? offset : QPoint();
        const QVariant rect = values.get(kTwipsRectProperty), point = values.get(kTwipsPointProperty);
        if (rect.isValid()) {
            QRect at = TwipsRect(rect.toRect().x(), rect.toRect().y(), rect.toRect().width(),
                                 rect.toRect().height());
            if (point.isValid()) at.moveTopLeft(QPoint(Px(point.toPoint().x()), Px(point.toPoint().y())));
            w->setGeometry(at.translated(shift));
        } else if (point.isValid()) {
            // Of its own size: Qt gives it the size of its contents at its first showing, when the style
            // is known; after that, at each relayout.
            if (w->testAttribute(Qt::WA_WState_Polished) || w->testAttribute(Qt::WA_Resized)) w->adjustSize();
            w->move(QPoint(Px(point.toPoint().x()), Px(point.toPoint().y())) + shift);
        }
    }
    for (QWidget* w : controls) {
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button) continue;
        if (const QVariant smallest = KeptValues(w).get(kFittedCaptionProperty); smallest.isValid())
            FitCaption(button, smallest.toDouble());
        if (const QVariant smallest = KeptValues(w).get(kFittedLinesProperty); smallest.isValid())
            FitCaptionLines(button, smallest.toDouble());
    }
    for (QWidget* w : controls) {
        auto* list = qobject_cast<QListWidget*>(w);
        if (!list) continue;
        if (KeptValues(w).get(kEveryRowProperty).isValid()) ShowEveryRow(list);
        if (const QVariant foot = KeptValues(w).get(kWholeRowsProperty); foot.isValid())
            ShowWholeRows(list, list->parentWidget()->height() - list->y() - foot.toInt());
    }
    window->setProperty(kLaidAtProperty, DisplayZoom());
}

void MakeZoomable(QWidget* window, int heightTwips, std::function<void()> relaid, QWidget* over) {
    // Its controls are made at the zoom in force.
    window->setProperty(kLaidAtProperty, DisplayZoom());
    new WindowZoom(window, heightTwips, std::move(relaid), over);
}

void FitZoomToWindow(QWidget* window) {
    for (WindowZoom* w : WindowZoom::all())
        if (w->window() == window) w->cameToFront();
}

void ChangeDisplayZoom(double zoom) {
    SetDisplayZoom(zoom);
    ZoomApplicationFont();
    for (WindowZoom* w : std::vector<WindowZoom*>(WindowZoom::all()))
        w->zoomChanged();
}

void ZoomApplicationFont() {
    // The desktop's size, as the first call finds it (at start, before any zoom).
    static const QFont desktops = QApplication::font();
    QFont font = QApplication::font();
    if (desktops.pointSizeF() > 0)
        font.setPointSizeF(desktops.pointSizeF() * DisplayZoom());
    else if (desktops.pixelSize() > 0)
        font.setPixelSize(int(std::lround(desktops.pixelSize() * DisplayZoom())));
    if (font != QApplication::font()) QApplication::setFont(font);
}

} // namespace rupora
