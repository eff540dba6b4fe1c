#include "platform/programstyle.h"

#include "platform/formlook.h"
#include "platform/pictures/pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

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
