// The JSON, gzip and file forms of every record.
#include "persistence/json/TJsonBr.h"
#include "persistence/mapping/zvEntidade.h"
#include "persistence/json/zvJsonArquivo.h"
#include "persistence/compression/zvUtils.h"

QString TzvEntidade::ToJSON() const { return TJsonBr::ObjectToJsonString(this, false); }

QByteArray TzvEntidade::ToJSONUtf8() const { return TJsonBr::ObjectToJsonUtf8(this, false); }

bool TzvEntidade::Parse(const QString& psJSON) { return TJsonBrObject::JsonToObject(this, psJSON); }

QString TzvEntidade::ToGzip() const { return CompactaGZip(ToJSON()); }

void TzvEntidade::ParseGzip(const QString& vGzip)
{
    const QString texto = DescompactaGZip(vGzip);
    if (!texto.trimmed().isEmpty())
        Parse(texto);
}

QString TzvEntidade::SaveToFile(const QString& Nome) const { return zv::json::SalvaJsonNaPasta(Nome, ToJSON()); }

void TzvEntidade::LoadFromFile(const QString& aFileName) { Parse(zv::json::LeTextoArquivo(aFileName)); }
