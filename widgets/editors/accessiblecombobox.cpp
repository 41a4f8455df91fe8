#include "editors/accessiblecombobox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLineEdit>

namespace {
class AccessibleComboBox : public QAccessibleWidget
{
public:
    explicit AccessibleComboBox(QComboBox *combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox)
    {
        // The popup list keeps the current entry selected, so a screen reader that reads
        // a combo box's value from its list finds it while the list is closed.
        syncListSelection(combo);
        QObject::connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), combo,
                         [combo] { syncListSelection(combo); });
    }

    static void syncListSelection(QComboBox *combo)
    {
        QItemSelectionModel *selection = combo->view() ? combo->view()->selectionModel() : nullptr;
        if (!selection)
            return;
        const QModelIndex current =
            combo->model()->index(combo->currentIndex(), combo->modelColumn(), combo->rootModelIndex());
        if (current.isValid())
            selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
        else
            selection->clearSelection();
    }

    // Child 0 is the list the box pops up; an editable box has its line edit as child 1.
    int childCount() const override { return comboBox()->isEditable() && comboBox()->lineEdit() ? 2 : 1; }

    QAccessibleInterface *child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(comboBox()->view());
        if (index == 1 && comboBox()->isEditable())
            return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == comboBox()->view())
            return 0;
        if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: {
            // Accessible name, else buddy label; a box without either keeps Qt's value name.
            const QString name = QAccessibleWidget::text(t);
            return name.isEmpty() ? currentText() : name;
        }
        case QAccessible::Value:
            return currentText();
        case QAccessible::Accelerator:
            return QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText);
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = comboBox()->view()->isVisible();
        s.editable = comboBox()->isEditable();
        return s;
    }

    QStringList actionNames() const override
    {
        return {showMenuAction(), pressAction()};
    }

    QString localizedActionDescription(const QString &actionName) const override
    {
        if (actionName == showMenuAction() || actionName == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QString();
    }

    void doAction(const QString &actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }

    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QComboBox *comboBox() const { return static_cast<QComboBox *>(object()); }

    QString currentText() const
    {
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text() : comboBox()->currentText();
    }
};

QAccessibleInterface *comboBoxFactory(const QString &className, QObject *object)
{
    // Asked once per class up the object's hierarchy; this one answers for QComboBox.
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto *combo = qobject_cast<QComboBox *>(object);
    return combo ? new AccessibleComboBox(combo) : nullptr;
}
} // namespace

void installAccessibleComboBox(QWidget *root)
{
    static bool installed = false;
    if (!installed) {
        installed = true;
        // Factories installed later are asked first, so this one wins over Qt's own.
        QAccessible::installFactory(&comboBoxFactory);
    }
    // A box whose interface was made before (a screen reader already asked) gets this one.
    for (QComboBox *combo : root->findChildren<QComboBox *>()) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(combo);
        if (iface && !dynamic_cast<AccessibleComboBox *>(iface)) {
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
            QAccessible::queryAccessibleInterface(combo);
        }
    }
}
