#pragma once
// The base of the program's own exceptions: a Portuguese (or the platform's English) message kept as
// QString, so it reaches the log and the message window without a round trip through 8-bit text.
// what() gives the same message in UTF-8.
#include <QString>

#include <stdexcept>

class Exception : public std::runtime_error {
public:
    explicit Exception(const QString& mensagem) : std::runtime_error(mensagem.toStdString()), FMensagem(mensagem) {}
    const QString& Message() const noexcept { return FMensagem; }

private:
    QString FMensagem;
};

// A date, time or number that cannot be built or read.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A generic value that cannot become the kind asked for.
class EVariantTypeCastError : public Exception {
public:
    using Exception::Exception;
};
