#include "platform/programstyle.h"

#include "platform/formlook.h"
#include "platform/pictures/pictures.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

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
