#pragma once

#include <QObject>
#include <QString>

// The open-file dialog component of the main window: filter and title are set
// by the language texts, the starting folder by the file choice.
class TOpenDialog final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QString Filter;
    QString Title;
    QString InitialDir;
    QString FileName;

    // True when the user confirmed a name; it is then in FileName.
    bool Execute(QWidget* parent);
};
