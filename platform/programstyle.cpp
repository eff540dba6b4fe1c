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
        const QSize pixels = size * scale;
        QPixmap drawn = icon().pixmap(pixels, mode, state);
        drawn.setDevicePixelRatio(scale);
        return drawn;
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

private:
    // A text box's frame is drawn once for each size, state and palette and
    // then copied. Drawn afresh, its rounded, smoothed outline took most of
    // the time of redrawing a window of text boxes, as the worksheet is
    // after every item sent to the bid sheet; the copy is the same pixels.
    bool drawFrameFromCache(const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
    {
        const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
        if (!frame || frame->rect.isEmpty() ||
            painter->transform().type() > QTransform::TxTranslate)
            return false;
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QSize size = frame->rect.size();
        const QString key = QStringLiteral("tesk-textbox-frame-%1x%2-%3-%4-%5-%6")
                                .arg(size.width())
                                .arg(size.height())
                                .arg(uint(frame->state))
                                .arg(frame->palette.cacheKey())
                                .arg(ratio)
                                .arg(frame->lineWidth);
        QPixmap drawn;
        if (!QPixmapCache::find(key, &drawn)) {
            drawn = QPixmap(size * ratio);
            drawn.setDevicePixelRatio(ratio);
            drawn.fill(Qt::transparent);
            QStyleOptionFrame atOrigin(*frame);
            atOrigin.rect = QRect(QPoint(0, 0), size);
            QPainter onPixmap(&drawn);
            baseStyle()->drawPrimitive(PE_FrameLineEdit, &atOrigin, &onPixmap, widget);
            onPixmap.end();
            QPixmapCache::insert(key, drawn);
        }
        painter->drawPixmap(frame->rect.topLeft(), drawn);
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
