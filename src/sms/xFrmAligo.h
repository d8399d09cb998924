#pragma once
// "알리고 화면": the dialog over our instruction picture of the provider's API
// page in which the user pastes the Aligo API key.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class xFrmAligo : public QDialog {
public:
    explicit xFrmAligo(QWidget* owner = nullptr);

    // The pasted key, "=KEEP" when the masked key was saved unchanged, or ""
    // when the user closed the dialog.
    static QString AskKey(const QString& aligoId, const QString& maskedKey, QWidget* owner = nullptr);

    QLineEdit* xTxtAligo = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label1 = nullptr;

    void cmdOk_Click();
    void cmdCancel_Click();
    void Label1_Click();
    QString result() const { return result_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void setMasked(const QString& aligoId, const QString& maskedKey);
    QString masked_;
    QString result_;
};
