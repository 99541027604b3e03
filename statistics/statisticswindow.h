// The statistics window "Statistik": the table of the lesson's series, the
// range and percent queries above it and the box chart below it, with its
// own print and copy commands. It stays on top of the results window and is
// only hidden when closed.
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "lesson/lesson.h"
#include "presentation/analysiswindow.h"
#include "presentation/windowparts.h"
#include "statistics/statchart.h"
#include "statistics/stattable.h"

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
    explicit StatisticsWindow(const WindowParts& parts);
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

    // From opening (its table built) until it closes.
    bool IsOpen() const { return m_open; }
    // The table and the query lines behind it, as the text pane shows them
    // without its leading blank line: what a text printout of the results
    // window prints while this window is open.
    const StringList& StatisticsLines() const { return m_table.Lines; }
    // Whether the window shows a chart it has drawn: while it is open this
    // stands for the results window's "a chart is shown".
    bool ChartDrawn() const { return m_open && m_chart.Drawn && !m_chart.NoChart; }
    // Where the window's chart lies and what its latest drawing left.
    const StatChartLayout& ChartLayout() const { return m_chart; }

    // The table of the lesson's series, shown, and its chart redrawn; the
    // query fields are emptied and earlier query lines dropped.
    void BuildStatistics();
    // textPane := one blank line and the statistics lines.
    void ShowStatLines();
    // The marker, moved by a key or drawn again, on the window's chart.
    void MoveStatMarker(int key);
    void ToggleStatMarker();
    // Statistics text and chart as one picture on the clipboard.
    void CopyStatPicture();
    // The statistics picture printout on the program's printer; the dialog
    // belongs to this window while it is shown, else to `owner` (the main
    // window when none is given). False when the dialog was cancelled.
    bool PrintPicture(QWidget* owner = nullptr);

    // Key filters of the query fields: key is the typed character (13 for
    // Enter); a dropped one comes back as 0, a comma as a point.
    void RangeKeyPress(char& key);
    void PercentKeyPress(char& key);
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
    // The chart drawn again at the zoom; the table and queries stay.
    void FollowZoom() override;

private:
    // The room the chart's view gives at 100 %, the chart's size in its
    // units at the zoom, and the chart as a printout or copy lays it out.
    QSize ChartRoom() const;
    QSize ChartSize() const;
    StatChartLayout PaperChart() const;
    void SizeChartBitmap();
    void FormShow();
    void FormClose();
    void RangeQuery();
    void PercentQuery();
    void QueryKeyUp(int key);
    // A series to describe.
    bool HasSeries() const;
    void ShowMessage(const std::string& text, const std::string& caption);
    // An open window follows the lesson: rebuilt after a batch, closed as by
    // its close button when the series is gone or overwritten.
    void LessonChanged(LessonChange change);

    WindowParts m_parts;
    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    bool m_open = false;
    StatisticsTable m_table;
    StatChartLayout m_chart;
    LessonSubscription m_subscription;
};
