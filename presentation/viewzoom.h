// The zoom of the program's text panes and pictures: one value for the whole
// program, owned by the main window and handed to every window through
// WindowParts. Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl with the mouse wheel
// change it in the windows that follow it; each of them redraws when it
// changes. Printouts and clipboard pictures never read it.
#pragma once

#include <QFont>
#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// A text pane's font at the zoom `factor` of its normal font, in pixels or
// points as the normal font is given.
QFont ZoomedFont(const QFont& normal, qreal factor);

class ViewZoom : public QObject {
    Q_OBJECT
public:
    // Starts at the step nearest to `percent`.
    explicit ViewZoom(int percent, QObject* parent = nullptr);

    int Percent() const { return m_percent; }
    // Widget pixels per unit of a picture or a text pane's normal font.
    qreal Factor() const { return m_percent / 100.0; }

    // The nearest step; announced when it changes.
    void SetPercent(int percent);
    void ZoomIn();
    void ZoomOut();
    void Reset();

    // The keys and the wheel change the zoom in `window` and every widget in it.
    void Follow(QWidget* window);
    // A dialog laid out for 100 %, which takes the zoom when it is shown and
    // when the zoom changes while it shows: its fonts, its controls' places
    // and sizes and its own size, as far as the screen has room for it
    // (FittingDialogZoom). The keys zoom in it too. Message boxes take the
    // zoom as well, without being named.
    void FollowLayout(QWidget* dialog);
    // The zoom `dialog` was last shown at; 100 before it was.
    static int DialogPercent(const QWidget* dialog);

signals:
    void changed(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Followed(QObject* receiver) const;
    void ZoomDialog(QWidget* dialog) const;

    int m_percent;
    // A wheel turns in eighths of a degree; a notch is 120 of them, and a
    // fine-grained wheel adds its small turns up to a notch.
    int m_wheelTurn = 0;
    QList<QPointer<QWidget>> m_windows;
    QList<QPointer<QWidget>> m_dialogs;
};
