#pragma once
// The report definitions' data (tables relatorio, relatoriocampo, relatoriofiltro, relatorioordenacao) on
// the main connection: the datasets of the report list, search and registers, and those a print reads.
#include "persistence/database/zvDataSet.h"
#include "ui/controles/DataSourceC.h"

#include <memory>

class TDMRelatorio {
public:
    TDMRelatorio();
    ~TDMRelatorio();
    TDMRelatorio(const TDMRelatorio&) = delete;
    TDMRelatorio& operator=(const TDMRelatorio&) = delete;

    static std::unique_ptr<TDMRelatorio> DMRelatorio;

    TzvDataSet QListaRelatorio, QPesquisaRelatorio, TabRelatorio, QRelatorio;
    TzvDataSet TabCampo, QCampos, TabCampoCalculado, QListaCampoCalcular;
    TzvDataSet QListaFiltro, TabFiltro, QFiltro, QListaCamposFiltro;
    TzvDataSet QListaOrdenacao, TabOrdenacaoRelatorio, QOrdenacao, QListaCamposOrdenacao;
    TzvDataSet QImprimeRelatorio;

    TDataSource DSListaRelatorio, DSTabCampo, DSListaCampoCalcular, DSListaFiltro, DSListaCamposFiltro, DSListaOrdenacao,
        DSListaCamposOrdenacao, DSImprimeRelatorio;

    // Runs a statement with the report key as its parameter codrelatorio.
    void Executa(const QString& sql, int codRelatorio);
    // The highest position + 1 of the report's columns (or sort keys); 0 when it has none.
    int ProximaPosicao(const QString& tabela, int codRelatorio);
};
