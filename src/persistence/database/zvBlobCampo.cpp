// The blob routines that read dataset fields: they live beside TField, above the record mapping that
// declares TBlob.
#include "persistence/database/zvDataSet.h"
#include "persistence/mapping/zvBlob.h"
#include "persistence/compression/zvUtils.h"

bool TBlob::EhCampoBlob(const TField* campo)
{
    if (campo == nullptr)
        return false;
    const TFieldType t = campo->DataType();
    return t == ftBlob || t == ftGraphic || t == ftMemo || t == ftWideMemo;
}

void TBlob::SetBlobField(TField* Value, bool ACompression)
{
    if (!EhCampoBlob(Value))
        throw Exception(QStringLiteral("Column [%1] must have blob value")
                            .arg(Value != nullptr ? Value->FieldName() : QString()));
    QByteArray conteudo = Value->AsBytes();
    if (ACompression)
        conteudo = Compacta(conteudo);
    FBlobField = Value;
    SetBytes(conteudo);
}

QByteArray BlobParaBase64(const TField* field)
{
    try {
        if (!TBlob::EhCampoBlob(field) || field->IsNull())
            return QByteArray();
        return BlobParaBase64(field->AsBytes());
    } catch (...) {
        return QByteArray();
    }
}
