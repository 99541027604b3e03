#include "model/modelwindow.h"

#include <QEvent>
#include <QFont>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

TModel* Model = nullptr;

namespace {
constexpr int PanelHeight = 41;
}

TModel::TModel(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Model");
    // The size the window is always shown in; a fixed size keeps the user
    // from resizing it while resize() to the same size still works.
    setFixedSize(400, 250);

    QFont formFont(QStringLiteral("Courier New"));
    formFont.setPixelSize(16);
    formFont.setBold(true);
    setFont(formFont);

    View = new QPlainTextEdit(this);
    View->setObjectName("View");
    // The fixed-pitch face installed here is a little wider than the one the
    // window was laid out for; at 15 pixels the longest line (42 characters)
    // fits the 400-pixel window without a scroll bar.
    QFont viewFont(QStringLiteral("Courier"));
    viewFont.setStyleHint(QFont::TypeWriter);
    viewFont.setPixelSize(15);
    View->setFont(viewFont);
    View->setReadOnly(true);
    View->setLineWrapMode(QPlainTextEdit::NoWrap);
    View->setFocusPolicy(Qt::ClickFocus);

    Panel1 = new QWidget(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(PanelHeight);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), Panel1);
    BitBtn1->setObjectName("BitBtn1");
    BitBtn1->setDefault(true);
    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addStretch();
    panelLayout->addWidget(BitBtn1);
    panelLayout->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(View);
    layout->addWidget(Panel1);

    connect(BitBtn1, &QPushButton::clicked, this, &TModel::BitBtn1Click);
}

void TModel::SetLines(const StringList& lines)
{
    QStringList text;
    text.reserve(static_cast<int>(lines.size()));
    for (const std::string& line : lines)
        text << QString::fromStdString(line);
    View->setPlainText(text.join(QLatin1Char('\n')));
}

StringList TModel::Lines() const
{
    StringList lines;
    const QTextDocument* doc = View->document();
    // An empty text is one empty block; it holds no lines.
    if (doc->isEmpty())
        return lines;
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        lines.push_back(block.text().toStdString());
    return lines;
}

void TModel::FormActivate() { BitBtn1->setFocus(); }

void TModel::BitBtn1Click() { accept(); }

bool TModel::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}
