#pragma once

#include <QObject>
#include <QString>

// Gives a control the name the rest of the program and the tests know it by ("RichEdit2",
// "Button1") and hands it back, so that it can be named where it is made.
template <typename T>
T *named(T *object, const QString &name)
{
    object->setObjectName(name);
    return object;
}

template <typename T>
T *named(T *object, const char *name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}
