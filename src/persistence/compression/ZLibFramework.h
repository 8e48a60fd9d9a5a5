#pragma once
// A small fluent chain over zlib that carries compressed data as Base64 text with the MD5 of what went
// in and what came out:
//
//   NewZLibBase64()->Compress()->GZip()->Level(TZLibCompressionLevelType::Max)->Text(json)->ToString()
//   NewZLibBase64()->Decompress()->GZip()->Text(base64)->ToString()
//
// Deflate is the zlib stream format (two-byte header, Adler-32 trailer), never raw deflate; GZip is
// the gzip file format. Every failure is one EZLibException naming the step. Inflated output is capped
// (LimiteDescompactado) so that a small hostile input cannot exhaust memory.
#include "persistence/values/zvEncoding.h"
#include "persistence/values/zvExcecao.h"

#include <QBuffer>
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <cstddef>
#include <memory>

enum class TZLibCompressionLevelType { None, Fastest, Default, Max };
enum class TZLibModeType { Base64, Data };
enum class TZLibOperationType { Compress, Decompress };
enum class TZLibAlgorithmType { Deflate, GZip };

// Display names: "Base64", "Data", "Compress", "Decompress", "Deflate", "GZip".
QString ZLibNome(TZLibModeType v);
QString ZLibNome(TZLibOperationType v);
QString ZLibNome(TZLibAlgorithmType v);

class EZLibException : public Exception {
public:
    EZLibException(TZLibModeType pMode, TZLibOperationType pOperation, TZLibAlgorithmType pAlgorithm,
                   const QString& pMessage, const QString& pHint, bool pEncodingFail)
        : Exception(pMessage), FMode(pMode), FOperation(pOperation), FAlgorithm(pAlgorithm), FHint(pHint),
          FEncodingFail(pEncodingFail) {}

    TZLibModeType Mode() const noexcept { return FMode; }
    TZLibOperationType Operation() const noexcept { return FOperation; }
    TZLibAlgorithmType Algorithm() const noexcept { return FAlgorithm; }
    const QString& Hint() const noexcept { return FHint; }
    bool EncodingFail() const noexcept { return FEncodingFail; }
    // Six lines joined by CR LF: Mode, Operation, Algorithm, Encoding Fail, Message, Hint.
    QString ToString() const;

private:
    TZLibModeType FMode;
    TZLibOperationType FOperation;
    TZLibAlgorithmType FAlgorithm;
    QString FHint;
    bool FEncodingFail;
};

class IZLibOperation;
class IZLibAlgorithmCompression;
class IZLibAlgorithmDecompression;
class IZLibMethodsCompression;
class IZLibMethodsDecompression;
class IZLibResult;

using IZLibOperationPtr = std::shared_ptr<IZLibOperation>;
using IZLibAlgorithmCompressionPtr = std::shared_ptr<IZLibAlgorithmCompression>;
using IZLibAlgorithmDecompressionPtr = std::shared_ptr<IZLibAlgorithmDecompression>;
using IZLibMethodsCompressionPtr = std::shared_ptr<IZLibMethodsCompression>;
using IZLibMethodsDecompressionPtr = std::shared_ptr<IZLibMethodsDecompression>;
using IZLibResultPtr = std::shared_ptr<IZLibResult>;

class IZLibOperation {
public:
    virtual ~IZLibOperation() = default;
    virtual IZLibAlgorithmCompressionPtr Compress() = 0;
    virtual IZLibAlgorithmDecompressionPtr Decompress() = 0;
};

class IZLibAlgorithmCompression {
public:
    virtual ~IZLibAlgorithmCompression() = default;
    virtual IZLibMethodsCompressionPtr Deflate() = 0;
    virtual IZLibMethodsCompressionPtr GZip() = 0;
    // The operation this came from; null once that operation is gone.
    virtual IZLibOperationPtr End() = 0;
};

class IZLibAlgorithmDecompression {
public:
    virtual ~IZLibAlgorithmDecompression() = default;
    virtual IZLibMethodsDecompressionPtr Deflate() = 0;
    virtual IZLibMethodsDecompressionPtr GZip() = 0;
    virtual IZLibOperationPtr End() = 0;
};

class IZLibMethodsCompression {
public:
    virtual ~IZLibMethodsCompression() = default;
    // Sets the level for this and later calls on the same object (Max until changed).
    virtual IZLibMethodsCompressionPtr Level(TZLibCompressionLevelType pLevel) = 0;
    virtual IZLibResultPtr Text(const QString& pText) = 0;
    virtual IZLibResultPtr Text(const QString& pText, zv::TEncoding pEncoding) = 0;
    // Also writes the encoded result (the Base64 text) to the file, replacing it.
    virtual IZLibResultPtr TextToFile(const QString& pText, const QString& pFileName) = 0;
    virtual IZLibResultPtr FromFile(const QString& pFileName) = 0;
    virtual IZLibResultPtr FromStream(QIODevice& pStream) = 0;
};

class IZLibMethodsDecompression {
public:
    virtual ~IZLibMethodsDecompression() = default;
    // Base64 text in.
    virtual IZLibResultPtr Text(const QString& pText) = 0;
    // Base64 text in; also writes the decompressed bytes to the file, replacing it.
    virtual IZLibResultPtr TextToFile(const QString& pText, const QString& pFileName) = 0;
    // The compressed bytes themselves (no Base64 layer).
    virtual IZLibResultPtr FromFile(const QString& pFileName) = 0;
    virtual IZLibResultPtr FromStream(QIODevice& pStream) = 0;
};

class IZLibResult {
public:
    virtual ~IZLibResult() = default;
    virtual TZLibModeType Mode() const = 0;
    virtual TZLibOperationType Operation() const = 0;
    virtual TZLibAlgorithmType Algorithm() const = 0;
    virtual QString MD5Input() const = 0;    // lower-case hex
    virtual QString MD5Result() const = 0;   // lower-case hex
    // The bytes as text: the Base64 text of a compression, the original text of a decompression.
    virtual QString ToString(zv::TEncoding pEncoding) const = 0;
    virtual QString ToString() const = 0;   // UTF-8
    // The bytes as a stream (owned by the result, open for reading).
    virtual QIODevice* Stream() = 0;
    virtual const QByteArray& Bytes() const = 0;
    virtual void SaveToFile(const QString& pFileName) const = 0;
};

IZLibOperationPtr NewZLibBase64();

// File that cannot be opened, read or written (the chain lets it through unchanged).
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// The shared steps under the chain, also used directly by blobs, the record gzip form and benchmarks.
namespace zv::zlib {

// Largest output any inflate here produces: 256 MiB.
inline constexpr qsizetype LimiteDescompactado = qsizetype(256) * 1024 * 1024;

// A failure of the steps below; DaZLib tells whether zlib itself reported it (bad data, as opposed to
// memory or the size cap).
struct ErroZLib : Exception {
    ErroZLib(const QString& m, bool daZLib) : Exception(m), DaZLib(daZLib) {}
    bool DaZLib;
};

int NivelZLib(TZLibCompressionLevelType nivel);   // 0, 1, -1, 9
int WindowBits(TZLibAlgorithmType algoritmo);    // 15, 31

// Deflate `dados` (memory level 8, default strategy) with the given zlib level and window bits.
QByteArray Comprime(QByteArrayView dados, int nivel, int windowBits);
// Inflate a whole stream; raises ErroZLib on bad or truncated data or when the output would pass
// `limite`.
QByteArray Descomprime(QByteArrayView dados, int windowBits, qsizetype limite = LimiteDescompactado);

QString MD5Hex(QByteArrayView dados);

// Standard Base64 with "=" padding and no line breaks.
QByteArray Base64(QByteArrayView dados);
// MIME form: a CR LF as soon as a line holds 76 characters (so a trailing one when the byte count is
// a multiple of 57).
QByteArray Base64Mime(const QByteArray& dados);
// Decoding that skips every character outside the Base64 alphabet (line breaks and "=" included).
QByteArray DeBase64(const QByteArray& texto);
QByteArray DeBase64(const QString& texto);

} // namespace zv::zlib
