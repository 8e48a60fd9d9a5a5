#pragma once
// In-memory result rows and an editable row, as the mapping sees them: cells kept as the server's text
// (UTF-8 bytes, converted on every read like a libpq result), so tests and the copying benchmark need
// no database.
#include "persistence/values/zvResultado.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

class TResultadoMemoria : public izvResultado {
public:
    struct Coluna {
        QString Nome;
        TFieldType Tipo;
    };

    explicit TResultadoMemoria(std::vector<Coluna> aColunas) : FColunas(std::move(aColunas)) {}

    // One row: the text of each column, std::nullopt for null.
    void Adiciona(const std::vector<std::optional<QByteArray>>& aLinha) { FLinhas.push_back(aLinha); }

    int QtdColunas() const override { return static_cast<int>(FColunas.size()); }
    QString NomeColuna(int c) const override { return FColunas[static_cast<size_t>(c)].Nome; }
    TFieldType TipoColuna(int c) const override { return FColunas[static_cast<size_t>(c)].Tipo; }
    int QtdLinhas() const override { return static_cast<int>(FLinhas.size()); }
    bool IsNull(int l, int c) const override { return !Celula(l, c).has_value(); }
    QString Texto(int l, int c) const override
    {
        const auto& v = Celula(l, c);
        return v ? QString::fromUtf8(*v) : QString();
    }
    QByteArray Bytes(int l, int c) const override
    {
        const auto& v = Celula(l, c);
        return v ? *v : QByteArray();
    }
    int IndiceColuna(const QString& aNome) const override
    {
        ++ProcurasDeColuna;
        return izvResultado::IndiceColuna(aNome);
    }

    mutable int ProcurasDeColuna = 0;

private:
    const std::optional<QByteArray>& Celula(int l, int c) const
    {
        return FLinhas[static_cast<size_t>(l)][static_cast<size_t>(c)];
    }

    std::vector<Coluna> FColunas;
    std::vector<std::vector<std::optional<QByteArray>>> FLinhas;
};

// The row being edited: values converted to the column's kind as a dataset field would.
class TLinhaMemoria : public izvLinhaEditavel {
public:
    struct Coluna {
        QString Nome;
        TFieldType Tipo;
        bool SomenteLeitura = false;
    };

    explicit TLinhaMemoria(std::vector<Coluna> aColunas)
        : FColunas(std::move(aColunas)), FValores(FColunas.size(), Variant::Null())
    {
    }

    int IndiceColuna(const QString& aNome) const override
    {
        for (size_t i = 0; i < FColunas.size(); ++i)
            if (FColunas[i].Nome.compare(aNome, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i);
        return -1;
    }
    TFieldType TipoColuna(int c) const override { return FColunas[static_cast<size_t>(c)].Tipo; }
    bool SomenteLeitura(int c) const override { return FColunas[static_cast<size_t>(c)].SomenteLeitura; }
    void Grava(int c, const Variant& v) override
    {
        Variant& destino = FValores[static_cast<size_t>(c)];
        if (v.IsNullOrEmpty()) {
            destino = Variant::Null();
            return;
        }
        switch (FColunas[static_cast<size_t>(c)].Tipo) {
        case ftInteger: destino = Variant(v.ToInt()); break;
        case ftFloat: destino = Variant(v.ToDouble()); break;
        case ftBoolean: destino = Variant(v.ToBool()); break;
        case ftDate: destino = Variant(v.ToDate()); break;
        case ftTime: destino = Variant(v.ToTime()); break;
        case ftDateTime: destino = Variant(v.ToDateTime()); break;
        case ftBlob: destino = Variant(v.ToBytes()); break;
        default: destino = Variant(v.ToString()); break;
        }
    }
    Variant Valor(int c) const override { return FValores[static_cast<size_t>(c)]; }

    Variant Valor(const QString& aNome) const { return Valor(IndiceColuna(aNome)); }

private:
    std::vector<Coluna> FColunas;
    std::vector<Variant> FValores;
};
