// The statistics window "Statistik": the table of the current series, the
// range and percent queries above it and the box chart below it, with its
// own print and copy commands. It stays on top of the results window and is
// only hidden when closed.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "presentation/analysiswindow.h"
#include "simulation/seriesnotice.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;
class QtCanvas;

class StatisticsWindow : public AnalysisWindow {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);
    ~StatisticsWindow() override;

    // Set by the results window's "Statistik" button, which switched the other
    // commands off: closing switches them on again. Opened from the menu,
    // nothing was switched off, and closing switches nothing on (a trial run
    // made meanwhile keeps its series views off).
    bool CommandsOffWhileOpen = false;

    QLabel* rangeLabel; // "Talområde: "
    QLineEdit* rangeField;
    QPushButton* rangeQueryButton;
    QLabel* percentLabel; // "Procent:"
    QLineEdit* percentField;
    QPushButton* percentQueryButton;
    QToolButton* printButton;       // print statistics and chart
    QToolButton* headingButton;     // heading for printouts
    QToolButton* copyTextButton;    // copy the statistics (text)
    QToolButton* copyPictureButton; // copy statistics and chart (picture)
    QPlainTextEdit* textPane;
    QFrame* chartPanel;
    QScrollArea* pictureScroller;
    PictureBox* pictureView;

    // The chart as drawn; the paint box shows it.
    QImage StatBitmap;

    // The table of the current series, shown, and its chart redrawn; the
    // query fields are emptied and earlier query lines dropped.
    void BuildStatistics();
    // textPane := one blank line and the lines of StatLines.
    void ShowStatLines();
    // The marker, moved by a key or drawn again, on the window's chart.
    void MoveStatMarker(int key);
    void ToggleStatMarker();
    // Statistics text and chart as one picture on the clipboard.
    void CopyStatPicture();

    // Key filters of the query fields: Key is the typed character (13 for
    // Enter); a dropped one comes back as 0, a comma as a point.
    void RangeKeyPress(char& Key);
    void PercentKeyPress(char& Key);
    // A key released in a query field (a virtual key code).
    void RangeKeyUp(int key);
    void PercentKeyUp(int key);

public slots:
    void RangeQueryClicked();
    void PercentQueryClicked();
    void HeadingClicked();
    void CopyTextClicked();
    void CopyPictureClicked();
    void PrintClicked();
    void PictureMouseUp(Qt::MouseButton button, int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void PrintCommand() override { PrintClicked(); }

private:
    void FormShow();
    void FormClose();
    void RangeQuery();
    void PercentQuery();
    void QueryKeyUp(int key);
    // A series to describe.
    static bool HasSeries();
    void ShowMessage(const std::string& text, const std::string& caption);
    // An open window follows the series: rebuilt after a batch, closed as by
    // its close button when the series is gone or overwritten.
    void SeriesChanged(SeriesChange change);

    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    SeriesSubscription m_subscription;
    // The results window's own chart flag, which this window's drawing
    // overwrites: taken when the window opens and whenever the results
    // window's view changes under it.
    bool m_chartShownAtOpen = false;
};

extern StatisticsWindow* g_statisticsWindow;
