// The results window: the working area inside the main window, with the tool
// buttons, the text page and the drawing page. Its methods are defined in
// presentation/resultswindow.cpp (views, model choice) and presentation/resultswindowrun.cpp
// (run control and trial run).
#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

#include "simulation/commandswitches.h"
#include "simulation/series.h"

class QFrame;
class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPrinter;
class QScrollArea;
class QStackedWidget;
class QToolButton;
class QtCanvas;
class TPaintBox;

class TForm1 : public QWidget, public SeriesViews {
    Q_OBJECT
public:
    explicit TForm1(QWidget* mainClientArea);
    ~TForm1() override;

    QFrame* Panel1;
    QFrame* Bevel1; // output group
    QFrame* Bevel2; // run group
    QFrame* Bevel3; // view group
    QToolButton* SpeedButton1;  // Statistik
    QToolButton* SpeedButton2;  // Ny kørsel
    QToolButton* SpeedButton3;  // Gentag
    QToolButton* SpeedButton4;  // Fortsæt
    QToolButton* SpeedButton5;  // Se modellen
    QToolButton* SpeedButton6;  // Print
    QToolButton* SpeedButton7;  // Oversigter
    QToolButton* SpeedButton8;  // Resultater
    QToolButton* SpeedButton9;  // Navn eller overskrift til udskrifter
    QToolButton* SpeedButton10; // Søjlediagram
    QToolButton* SpeedButton11; // Inddata i modellen
    QToolButton* SpeedButton12; // Mindst/Højst x
    QToolButton* SpeedButton13; // Kopier til Klippebordet
    QToolButton* SpeedButton14; // Teori
    QLabel* Label1;
    QStackedWidget* Notebook1;
    QWidget* Tekstside;
    QWidget* Tegneside;
    QPlainTextEdit* Memo2;
    QScrollArea* ScrollBox1;
    TPaintBox* PaintBox1;
    QMenu* PopupMenu1;
    QAction* Oversigt1;
    QAction* Detaljeretoversigt1;

    QImage PictureBitmap;

    // Views.
    void BuildResultsList() override;
    void BuildOverview() override;
    void BuildBarChart() override;
    void RefreshView() override;
    void FitToMainWindow();
    void ToggleBarMarker();
    void MoveBarMarker(int key);

    // At most / at least x: the estimate for LimitInputText, then the view.
    void ComputeAtMostAtLeast();

    // Printing: the picture of the chart shown, or the text page.
    void Print();
    void PrintTextPage();
    void PrintPicture();
    // The print dialog's printer: it keeps the user's choices between
    // printouts (also those of the interval dialog).
    std::unique_ptr<QPrinter> PrintDialog1;

    // Model choice.
    void SelectModel();
    void ShowModelDescription();

    // Run control (presentation/resultswindowrun.cpp).
    void NewRun();
    void ContinueRun();
    void RepeatRun();
    void TrialRun();
    void TrialRunModel1();
    void TrialRunModel2();
    void TrialRunModel3();
    void RunBatch();
    bool BatchRunning() const { return m_batchRunning; }

    // The switches of every command whose state the program changes.
    CommandSwitches Commands;

public slots:
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    void SpeedButton11Click();
    void SpeedButton12Click();
    void SpeedButton13Click();
    void SpeedButton14Click();
    void Oversigt1Click();
    void Detaljeretoversigt1Click();
    void PaintBox1MouseUp(Qt::MouseButton button, int x, int y);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormShow();
    void BindCommands();
    void ShowDrawingPage();
    void SizePictureBitmap();
    QToolButton* MakeButton(const QString& hint, int x, bool enabled);

    std::unique_ptr<QtCanvas> m_bitmapCanvas;
    bool m_batchRunning = false;
    // The model last confirmed in the model dialog; a cancelled dialog goes
    // back to it.
    int m_confirmedModelNo = 0;
    std::string m_confirmedPrefix;
};

// The paint box of the drawing page: paints by copying the picture bitmap.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(TForm1* owner);

signals:
    void mouseReleased(Qt::MouseButton button, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TForm1* m_owner;
};

extern TForm1* Form1;
