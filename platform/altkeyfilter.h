#pragma once

#include <QObject>

// Keys held with Alt are commands: the accelerators of menus and buttons. One that nothing takes
// (no such accelerator, or its button is disabled) must not fall through to the control with the
// focus and be typed there: Alt+1 on a spent coin would put "1" into the document at the caret.
// Installed on the application, it drops every Alt key press that carries text once the
// accelerators have had their turn. AltGr is no Alt: the characters it types stay.
class AltKeyFilter : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
