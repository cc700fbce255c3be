// Qt's own accessibility for a text box, with its edits let through only when input would be.
#include "Modal.h"

#include <QAccessible>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>

namespace {

// Stands in front of Qt's interface for the text box and hands every question on to it;
// only the edits are asked whether input may reach the box first.
class GuardedTextBox final : public QAccessibleInterface, public QAccessibleEditableTextInterface {
public:
    GuardedTextBox(QPlainTextEdit& box, QAccessibleInterface* qt)
        : box_(&box), qt_(qt), qtId_(QAccessible::uniqueId(qt)) {}
    // Qt's interface is in the accessibility cache under an id of its own: it goes with this.
    ~GuardedTextBox() override { QAccessible::deleteAccessibleInterface(qtId_); }

    bool isValid() const override { return box_ && qt_->isValid(); }
    QObject* object() const override { return qt_->object(); }
    QWindow* window() const override { return qt_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        return qt_->relations(match);
    }
    QAccessibleInterface* focusChild() const override { return qt_->focusChild(); }
    QAccessibleInterface* childAt(int x, int y) const override { return qt_->childAt(x, y); }
    QAccessibleInterface* parent() const override { return qt_->parent(); }
    QAccessibleInterface* child(int index) const override { return qt_->child(index); }
    int childCount() const override { return qt_->childCount(); }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return qt_->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override { return qt_->text(t); }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t != QAccessible::Value || Editable()) qt_->setText(t, text);
    }
    QRect rect() const override { return qt_->rect(); }
    QAccessible::Role role() const override { return qt_->role(); }
    QAccessible::State state() const override { return qt_->state(); }
    QColor foregroundColor() const override { return qt_->foregroundColor(); }
    QColor backgroundColor() const override { return qt_->backgroundColor(); }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::EditableTextInterface)
            return qt_->editableTextInterface()
                       ? static_cast<QAccessibleEditableTextInterface*>(this)
                       : nullptr;
        return qt_->interface_cast(type);
    }

    void deleteText(int startOffset, int endOffset) override {
        if (Editable()) qt_->editableTextInterface()->deleteText(startOffset, endOffset);
    }
    void insertText(int offset, const QString& text) override {
        if (Editable()) qt_->editableTextInterface()->insertText(offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Editable()) qt_->editableTextInterface()->replaceText(startOffset, endOffset, text);
    }

private:
    bool Editable() const { return box_ && !box_->isReadOnly() && !InputBlocked(*box_); }

    QPointer<QPlainTextEdit> box_;
    QAccessibleInterface* qt_;
    QAccessible::Id qtId_;
};

QSet<QObject*>& Guarded() {
    static QSet<QObject*> boxes;
    return boxes;
}
bool buildingQtsOwn = false;

// Asked before Qt's own factories; for a guarded box it lets Qt build its interface (asking
// again, with this factory standing aside), then puts the guard in front of it.
QAccessibleInterface* GuardedTextBoxFactory(const QString&, QObject* object) {
    if (buildingQtsOwn || !Guarded().contains(object)) return nullptr;
    buildingQtsOwn = true;
    QAccessibleInterface* qt = QAccessible::queryAccessibleInterface(object);
    buildingQtsOwn = false;
    return qt ? new GuardedTextBox(*static_cast<QPlainTextEdit*>(object), qt) : nullptr;
}

} // namespace

void RefuseAccessibleEditsWhileBlocked(QPlainTextEdit& textBox) {
    static const bool installed = (QAccessible::installFactory(GuardedTextBoxFactory), true);
    (void)installed;
    Guarded().insert(&textBox);
    QObject::connect(&textBox, &QObject::destroyed,
                     [object = static_cast<QObject*>(&textBox)] { Guarded().remove(object); });
}
