#include "platform/programstyle.h"

#include "platform/formlook.h"
#include "platform/pictures/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <optional>

namespace {

// A style's icon looked up only when it is first drawn. Every menu bar asks
// for its overflow button's icon when it is made, and the style reads it from
// several picture files, about a tenth of opening a window; the button shows
// only when a window is too narrow for its menus, which the program's never are.
class IconOnFirstUse final : public QIconEngine {
public:
    IconOnFirstUse(const QStyle *style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    bool isNull() override { return false; }
    QIconEngine *clone() const override { return new IconOnFirstUse(*this); }

private:
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_which) : QIcon();
        return *m_icon;
    }

    QPointer<const QStyle> m_style;
    QStyle::StandardPixmap m_which;
    std::optional<QIcon> m_icon;
};

class ProgramStyle final : public QProxyStyle {
public:
    explicit ProgramStyle(QStyle *base) : QProxyStyle(base) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option,
                       const QWidget *widget) const override
    {
        if (which == SP_ToolBarHorizontalExtensionButton ||
            which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new IconOnFirstUse(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        if (element == PE_FrameLineEdit && drawFrameFromCache(option, painter, widget))
            return;
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (control == CC_ScrollBar && drawScrollBarFromCache(option, painter, widget))
            return;
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // What is drawn at size in a picture of its own, kept by key, then copied
    // where it belongs; the same pixels, less a shade where smoothed edges
    // meet what lies below.
    template <typename Draw>
    static void drawCopied(QPainter *painter, const QRect &rect, const QString &key,
                           const Draw &draw)
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QString fullKey =
            key + QStringLiteral("-%1x%2@%3").arg(rect.width()).arg(rect.height()).arg(ratio);
        QPixmap drawn;
        if (!QPixmapCache::find(fullKey, &drawn)) {
            drawn = QPixmap(rect.size() * ratio);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QPainter onPixmap(&drawn);
            draw(&onPixmap, QRect(QPoint(0, 0), rect.size()));
            onPixmap.end();
            QPixmapCache::insert(fullKey, drawn);
        }
        painter->drawPixmap(rect.topLeft(), drawn);
    }

    static bool copiable(const QStyleOption *option, const QPainter *painter)
    {
        return option && !option->rect.isEmpty() &&
               painter->transform().type() <= QTransform::TxTranslate;
    }

    // A list's scroll bar is drawn anew whenever a row is added, as its range
    // grows, though it looks the same once its handle is as short as it gets;
    // and a tall one is filled by several threads in turn, a hand-over that
    // costs more than the drawing. Its picture is kept by everything that
    // changes how it looks: where its handle stands, not the numbers behind it.
    bool drawScrollBarFromCache(const QStyleOptionComplex *option, QPainter *painter,
                                const QWidget *widget) const
    {
        const auto *bar = qstyleoption_cast<const QStyleOptionSlider *>(option);
        if (!bar || !copiable(bar, painter))
            return false;
        const QRect handle = baseStyle()
                                 ->subControlRect(CC_ScrollBar, bar, SC_ScrollBarSlider, widget)
                                 .translated(-bar->rect.topLeft());
        const QString key =
            QStringLiteral("tesk-scrollbar-%1-%2-%3-%4-%5-%6-%7,%8,%9,%10-%11%12%13")
                .arg(uint(bar->state))
                .arg(uint(bar->subControls))
                .arg(uint(bar->activeSubControls))
                .arg(int(bar->orientation))
                .arg(int(bar->direction))
                .arg(bar->palette.cacheKey())
                .arg(handle.x())
                .arg(handle.y())
                .arg(handle.width())
                .arg(handle.height())
                .arg(int(bar->upsideDown))
                .arg(int(bar->sliderValue <= bar->minimum))
                .arg(int(bar->sliderValue >= bar->maximum));
        drawCopied(painter, bar->rect, key, [&](QPainter *onPixmap, const QRect &atOrigin) {
            QStyleOptionSlider moved(*bar);
            moved.rect = atOrigin;
            baseStyle()->drawComplexControl(CC_ScrollBar, &moved, onPixmap, widget);
        });
        return true;
    }

    // A text box's frame is drawn once for each size, state and palette and
    // then copied. Drawn afresh, its rounded, smoothed outline took most of
    // the time of redrawing a window of text boxes, as the worksheet is
    // after every item sent to the bid sheet.
    bool drawFrameFromCache(const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (!frame || !copiable(frame, painter))
            return false;
        const QString key = QStringLiteral("tesk-textbox-frame-%1-%2-%3")
                                .arg(uint(frame->state))
                                .arg(frame->palette.cacheKey())
                                .arg(frame->lineWidth);
        drawCopied(painter, frame->rect, key, [&](QPainter *onPixmap, const QRect &atOrigin) {
            QStyleOptionFrame moved(*frame);
            moved.rect = atOrigin;
            baseStyle()->drawPrimitive(PE_FrameLineEdit, &moved, onPixmap, widget);
        });
        return true;
    }
};

} // namespace

QStyle *createProgramStyle(QStyle *base)
{
    return new ProgramStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")));
}

void applyProgramLook()
{
    QApplication::setStyle(createProgramStyle());
    installFontSubstitutes();
    // Set once for the application, so boxes that open before the first
    // window shows carry it too.
    QApplication::setWindowIcon(applicationIcon());
}
