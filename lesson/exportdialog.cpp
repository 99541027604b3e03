/*
 * Lays out two radio buttons with OK and Fortryd below them, and turns the checked button into an
 * ExportKind. The constructor makes and wires the widgets; Kind reads the choice straight from the
 * buttons, so there is no second copy to keep in step.
 */
#include "lesson/exportdialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName("ExportDialog");
    setWindowTitle(QStringLiteral("Eksporter til regneark"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Hvad skal eksporteres?"), this));
    seriesChoice = new QRadioButton(QStringLiteral("&Serien: et eksperiment pr. række"), this);
    seriesChoice->setObjectName("seriesChoice");
    // Checked from the start, so that a click on OK at once still means a definite kind, the
    // series.
    seriesChoice->setChecked(true);
    tableChoice = new QRadioButton(QStringLiteral("&Hyppighedstabellen: antal og procent pr. værdi"), this);
    tableChoice->setObjectName("tableChoice");
    layout->addWidget(seriesChoice);
    layout->addWidget(tableChoice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setObjectName("okButton");
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("&Fortryd"), this);
    cancelButton->setObjectName("cancelButton");
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    layout->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

ExportKind ExportDialog::Kind() const
{
    // One button is enough to ask: Series is the answer whenever the table is not checked.
    return tableChoice->isChecked() ? ExportKind::FrequencyTable : ExportKind::Series;
}
