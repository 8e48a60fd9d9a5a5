#pragma once
// The program's log: "<executable>.log" beside the executable, written in Windows-1252 with CR LF, moved
// to "<name>.log.1" when it reaches 20 MiB. One call appends one entry framed by two lines of 70 "-":
//
//     ----------------------------------------------------------------------
//     Data / Hora : 12/12/2026 23:37:02
//     Modulo      : ConexaoBanco            (only when not blank)
//     Tabela      : ...                     (only when not blank)
//     Função      : AtivarDB                (only when not blank)
//     Foto        : /.../LOG/ConexaoBanco_12-12-2026_23-37-02.bmp   (only when a screenshot was saved)
//     Erro        : the message
//     ----------------------------------------------------------------------
//
// GravaLog never raises: it is called from error handlers, and a failure to write the log must not
// replace the error being logged. Such a failure is reported on standard error, and the message is still
// shown when asked for.
#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>

namespace zv {

inline constexpr std::int64_t TamanhoMaximoLog = 20971520;   // 20 MiB

void GravaLog(const QString& modulo, const QString& tabela, const QString& funcao, const QString& erro,
              bool mostraMensagem, bool foto) noexcept;
// GravaLog with empty module and table, without the message window.
void GravaLogSimples(const QString& funcao, const QString& erro, bool foto) noexcept;
// GravaLog with empty module and table.
void GravaLogFuncao(const QString& funcao, const QString& erro, bool mostraMensagem, bool foto) noexcept;

// An unattended step (a timer's integration work): while one lives, the log entries written on its thread
// show no message window and take no screenshot. A failure that comes back at every tick, such as the
// database being away, must not pile message windows up, hold the step until someone closes them, or
// fill the disk with pictures of a screen nobody looks at.
class TPassoAutomatico {
public:
    TPassoAutomatico();
    ~TPassoAutomatico();
    TPassoAutomatico(const TPassoAutomatico&) = delete;
    TPassoAutomatico& operator=(const TPassoAutomatico&) = delete;
    // An unattended step runs on this thread now.
    static bool Ativo();
};

// The log file's full path: the program folder and the executable's name with ".log".
QString ArquivoLog();
// Moves `arquivo` to `arquivo` + ".1" (replacing it) when it holds TamanhoMaximoLog bytes or more.
// Errors are swallowed: logging then goes on into whichever file exists.
void RotacionaLog(const QString& arquivo) noexcept;
// Saves the screen into the file through the installed grab (the program installs the one of src/ui,
// which writes the whole virtual screen as an uncompressed 24-bit bitmap). False when none is installed,
// there is no screen to grab, the grab failed or the file could not be written.
bool CapturaTela(const QString& arquivo);
// Installs the grab CapturaTela uses; an empty function removes it.
void InstalaCapturaTela(std::function<bool(const QString& arquivo)> captura);
// The screenshot time stamp of a moment: "12-12-2026_23-37-02".
QString CarimboFoto(const QDateTime& momento);

} // namespace zv
