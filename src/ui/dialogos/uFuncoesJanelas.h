#pragma once
// What the shared windows have in common: the blue frame around a white panel, centring, the hidden
// touch keyboard, and Enter moving to the next control.
#include <QFont>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QStringList>

#include <initializer_list>

class QAbstractButton;
class QWidget;

namespace zvui {

// The windows' background (red 102, green 153, blue 216), seen as a 3-pixel frame around a white panel.
void AplicaCorFundo(QWidget* janela);
QWidget* NovoPainelBranco(QWidget* pai, const QString& nome);
// Centres a window on its screen (the primary screen when it has none yet).
void CentraNaTela(QWidget* janela);

// The font itself when every line fits in largura pixels; else the same font condensed and then a pixel
// smaller at a time (down to menorPixels) until they fit. Laid out for other fonts than the one the windows
// were drawn with (Tahoma is not on every computer), texts keep the single line their places have.
QFont FonteQueCabe(const QFont& fonte, const QStringList& linhas, int largura, int menorPixels = 7);

// The width a button needs for its caption (and icon) in its own font, with a little air on each side.
int LarguraDaLegenda(const QAbstractButton* b);
// Buttons of a fixed size keep the size their window was drawn with unless a caption needs more room (the
// font here is not the one it was drawn with): then they all widen to the widest caption, so a row of
// buttons stays even.
void AlargaBotoesAoTexto(std::initializer_list<QAbstractButton*> botoes);
// A small window is at least as wide as its caption needs in the title bar, beside the window's icon and
// the frame's buttons.
void AlargaAoTitulo(QWidget* janela);

// A label of one line for a text of any length, such as a failure's reason: what does not fit its width
// ends in "…", and the text is its tooltip, as plain text whatever it holds (a partner's answer may be an
// HTML page), and cut after TamanhoDica characters. Its width comes from the layout, never from the text,
// so a long text never widens a window of fixed size.
class TRotuloUmaLinha : public QLabel {
    Q_OBJECT
public:
    // A reason quotes at most 300 characters of a partner's answer after its own words, as the poll cuts
    // an answer's body: that much is shown whole, and a longer text (a refusal's whole message) is cut there.
    static constexpr int TamanhoDica = 400;

    explicit TRotuloUmaLinha(QWidget* parent = nullptr);
    void DefineTexto(const QString& texto);
    const QString& Texto() const noexcept { return FTexto; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Corta();
    QString FTexto;
};

// Enter in an edit or list moves the focus to the next control, as Tab does; on a button it still presses
// the button. Installed on every control of a window by Instala.
class TEnterComoTab : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    static TEnterComoTab* Instala(QWidget* janela);

protected:
    bool eventFilter(QObject* alvo, QEvent* e) override;
};

} // namespace zvui

// Hides every panel "pnTeclado" of the window (its touch keyboard) unless touch mode is on, and makes the
// window narrower (largura) or lower by the panel's size plus 3.
void OcultaTeclado(QWidget* janela, bool largura);
