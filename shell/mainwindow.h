// The main window: the frame with the menu bar, the title picture and the
// program caption. The results window lives in its client area.
#pragma once

#include <QMainWindow>
#include <QSet>

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QTextEdit;
class QTimer;

class TZorvel_main : public QMainWindow {
    Q_OBJECT
public:
    explicit TZorvel_main(QWidget* parent = nullptr);

    QWidget* ClientArea;
    QLabel* Image1;
    QTextEdit* Memo1;
    QTimer* Timer1;
    QMenuBar* MainMenu1;

    QMenu* Filer1;
    QAction* Udskriv1;
    QAction* Overskrift1; // the heading for printouts, as the tool button asks it
    QAction* Afslut1;
    QMenu* Rediger1;
    QAction* KopiafOversigt;
    QAction* KopiafResultater;
    QAction* KopiafDiagram;
    QMenu* NyModel1;
    QAction* Zorvel1;
    QAction* Zorvel2;
    QAction* Zorvel3;
    QAction* Prvekrsel1;
    QMenu* Krsel1;
    QAction* Nykrsel1;
    QAction* Fortst1;
    QAction* Gentag1;
    QAction* Resultater1;
    QAction* Oversigt1;
    QAction* Sjlediagram1;
    QAction* Statistik1;
    QAction* Teori1;
    QAction* Dkningaf95intervaller1; // on and off with "&Teori"
    QAction* MindstHjstx1; // "Mindst/Højst x", on and off with its tool button
    QAction* Usikkerhedsinterval1;
    QMenu* Hjlp1;
    QAction* Vejledning1;
    QAction* N1;
    QAction* Omprogrammet1;

    // The client area's size as the results window fills it.
    QSize ClientSize() const;
    // Places the title picture for the window's outer size.
    void PlaceTitlePicture();
    // Rebuilds the view the flags name, after a copy of another view.
    void RestoreView();
    // Handles a released key the way the window's key preview does.
    void FormKeyUp(int key);

public slots:
    void Udskriv1Click();
    void Afslut();
    void KopiafOversigtClick();
    void KopiafResultaterClick();
    void KopiafDiagramClick();
    void Zorvel1Click();
    void Zorvel2Click();
    void Zorvel3Click();
    void Prvekrsel1Click();
    void Nykrsel1Click();
    void Fortst1Click();
    void Gentag1Click();
    void Resultater1Click();
    void Oversigt1Click();
    void Sjlediagram1Click();
    void Statistik1Click();
    void Teori1Click();
    void Dkningaf95intervaller1Click();
    void MindstHjstx1Click();
    void Overskrift1Click();
    // The results window's popup menu of overviews, from the keyboard.
    void OverviewMenuKey();
    void Usikkerhedsinterval1Click();
    void Vejledning1Click();
    void Omprogrammet1Click();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void FormResize();
    void ChooseModel(int modelNo, const char* prefix);
    bool KeyPreviewSees(QWidget* widget) const;
    bool m_shown = false;
    // Keys whose press the key preview saw; only their release moves the
    // chart's reading line.
    QSet<int> m_keysPressedHere;
    bool m_resizing = false;
};

extern TZorvel_main* Zorvel_main;
