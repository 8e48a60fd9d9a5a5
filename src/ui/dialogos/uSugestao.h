#pragma once
// The suggestion window ("Fale Conosco "): the user's name, the kind of message, a phone number and the
// text go by mail to the maker's support team (uEmail.h), with the company's name and tax number.
#include <QDialog>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the window reads from the company database: the issuer's name and tax number, and the PDV
// version of DADOSPAF.
struct TDadosSugestao {
    QString Razaosocial;
    QString Cnpjcpf;
    QString VersaoPDV;
};

class TFSugestao : public QDialog {
    Q_OBJECT
public:
    explicit TFSugestao(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;       // company (read-only)
    QLineEdit* Edit3 = nullptr;       // tax number (read-only)
    QLineEdit* Edit1 = nullptr;       // sender's name
    QComboBox* ComboBox1 = nullptr;   // kind of message
    QLineEdit* Edit5 = nullptr;       // phone
    QPlainTextEdit* MSugestao = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void FormShow();
    void BitBtn1Click();

    // "MSG: <kind> <company> CNPJ: <tax number> NOME: <name>", each part on one line.
    static QString MontaAssunto(const QString& tipo, const QString& empresa, const QString& cnpj, const QString& nome);
    // The message, the phone line and the version line, joined by CR LF.
    static QString MontaCorpo(const QString& mensagem, const QString& telefone, const QString& versaoQuorvane,
                              const QString& versaoPDV);

    // Where the window reads its data (default: the main connection). Tests hand in their own.
    static void DefineFonteDados(std::function<TDadosSugestao()> fonte);

protected:
    void showEvent(QShowEvent* e) override;

private:
    TDadosSugestao FDados;
};
