// "Eksporter til regneark": which of the two kinds of export the user wants,
// the series or its frequency table.
#pragma once

#include <QDialog>

#include "lesson/export.h"

class QPushButton;
class QRadioButton;

class ExportDialog : public QDialog {
    Q_OBJECT
public:
    explicit ExportDialog(QWidget* parent = nullptr);

    QRadioButton* seriesChoice;
    QRadioButton* tableChoice;
    QPushButton* okButton;
    QPushButton* cancelButton;

    // The kind chosen when the dialog was accepted.
    ExportKind Kind() const;
};
