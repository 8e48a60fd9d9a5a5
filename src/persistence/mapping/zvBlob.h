#pragma once
// A binary column value: the bytes together with their MIME Base64 text, so that a blob can travel in
// JSON and come back as bytes or a picture. Every change of the bytes sets the text from them.
//
// The routines that read a dataset field (SetBlobField, EhCampoBlob, BlobParaBase64 of a field) belong
// to the database library, which owns TField (persistence/database/zvBlobCampo.cpp).
#include "persistence/values/zvExcecao.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class TField;

// Bytes that hold no picture this program can read.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

struct TBlob {
    QString FBase64String;      // the Base64 text of the bytes (or the text given to ToStringBytes)
    QByteArray FBase64Bytes;    // the bytes
    TField* FBlobField = nullptr;   // the field last given to SetBlobField; not owned

    // Loads the whole content of a blob field (zlib-compressed first when ACompression). A field that
    // is not a blob raises "Column [name] must have blob value" and leaves the record unchanged.
    void SetBlobField(TField* Value, bool ACompression = false);
    void SetBytes(const QByteArray& Value);
    // The file's content (zlib-compressed first when ACompression) becomes the bytes.
    void LoadFromFile(const QString& AFileName, bool ACompression = false);
    // Writes the bytes as held (compressed when they were loaded compressed), replacing the file.
    void SaveToFile(const QString& FileName) const;
    // The picture the bytes hold (decompressed first when ACompression), its kind found from the first
    // bytes; no bytes clear the picture; an unknown kind raises EInvalidGraphic "Invalid image".
    void ToPicture(QImage& APicture, bool ACompression = false) const;
    // The bytes read as a Windows bitmap, with no detection; no bytes clear it.
    void ToBitmap(QImage& ABitmap, bool ACompression = false) const;

    const QByteArray& ToBytes() const noexcept { return FBase64Bytes; }
    // MIME Base64: a CR LF as soon as a line holds 76 characters; "" for no bytes.
    QString ToBytesString() const;
    // Bytes from Base64 text (every character outside the alphabet skipped); the text kept as given.
    bool ToStringBytes(const QString& AString);
    const QString& ToString() const noexcept { return FBase64String; }
    qsizetype ToSize() const noexcept { return FBase64Bytes.size(); }

    // The picture kind of some bytes, as Qt names its readers ("BMP", "JPEG", "TIFF", "PNG", "GIF",
    // "ICO", and "WMF"/"EMF" for metafiles); empty when none matches (fewer than 44 bytes never do).
    static QByteArray DetectaFormato(const QByteArray& bytes);
    // The blob compression: the zlib stream format at zlib's default level.
    static QByteArray Compacta(const QByteArray& bytes);

    // Whether a field's class is a blob (binary and memo large objects).
    static bool EhCampoBlob(const TField* campo);
};

// Standard Base64 (with "=", no line breaks) of a blob field's whole content; empty for no field, a
// field that is not a blob, null or empty content, or any failure.
QByteArray BlobParaBase64(const TField* field);
