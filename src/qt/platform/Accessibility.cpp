/*
 * Presents each TImage that has a tool tip to assistive technology as a button named by that tool
 * tip. Its press action emits the picture's clicked signal. SetHint sets that tool tip, so one
 * text serves as the visible hint and as the spoken name.
 */
#include "Accessibility.h"

#include "TImage.h"

#include <QAccessibleWidget>

namespace
{

class TPictureButtonAccessible final : public QAccessibleWidget
{
public:
    explicit TPictureButtonAccessible(TImage* picture)
        : QAccessibleWidget(picture, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->toolTip();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    // Does nothing while the picture is disabled.
    void doAction(const QString& actionName) override
    {
        // The same handler a click runs.
        if (actionName == pressAction() && widget()->isEnabled())
            emit static_cast<TImage*>(widget())->clicked();
    }
};

QAccessibleInterface* PictureButtonFactory(const QString& className, QObject* object)
{
    auto* picture = qobject_cast<TImage*>(object);
    // Returning null for a picture without a hint leaves it to Qt's default handling, so only
    // pictures with a hint are presented as buttons.
    if (className == QLatin1String("TImage") && picture && !picture->toolTip().isEmpty())
        return new TPictureButtonAccessible(picture);
    return nullptr;
}

} // namespace

void SetHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
}

void InstallAccessibleFactory()
{
    QAccessible::installFactory(PictureButtonFactory);
}
