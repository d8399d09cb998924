#pragma once
// The operator's office map with its address and telephone numbers; it can
// print its own image.
#include <QDialog>
#include <QImage>
#include <array>
#include <functional>

class QLabel;
namespace printing {
class PrinterSurface;
}
class QToolButton;

class frmJido : public QDialog {
    Q_OBJECT
public:
    explicit frmJido(QWidget* parent = nullptr);

    std::array<QLabel*, 7> Label1{};
    QToolButton* CmdPrint = nullptr;
    QToolButton* cmdexit = nullptr;

    void Form_Load();
    void Form_Click();
    void CmdPrint_Click();
    void cmdexit_Click();

    // Set before printing to choose the printer (tests send it to a PDF
    // file); unset, the run's current printer is used.
    static inline std::function<void(printing::PrinterSurface&)> preparePrinter;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QImage map_;
};
