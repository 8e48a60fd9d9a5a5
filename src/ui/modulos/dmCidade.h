#pragma once
// The city module's data: its list, register, search and lookup queries on the main connection.
#include "persistence/database/zvDataSet.h"
#include "ui/controles/DataSourceC.h"

#include <memory>

class TDMCidade {
public:
    TDMCidade();
    ~TDMCidade();
    TDMCidade(const TDMCidade&) = delete;
    TDMCidade& operator=(const TDMCidade&) = delete;

    static std::unique_ptr<TDMCidade> DMCidade;

    TzvDataSet QListaCidade;
    TzvDataSet TabCidade;
    TzvDataSet QPesquisaCidade;
    TzvDataSet QListaLoockupCidade;
    TDataSource DSListaCidade;
    TDataSource DSListaLoockupCidade;
};

class TDMRegime_Tributario {
public:
    TDMRegime_Tributario();
    ~TDMRegime_Tributario();
    TDMRegime_Tributario(const TDMRegime_Tributario&) = delete;
    TDMRegime_Tributario& operator=(const TDMRegime_Tributario&) = delete;

    static std::unique_ptr<TDMRegime_Tributario> DMRegime_Tributario;

    TzvDataSet QListaRegime_Tributario;
    TzvDataSet TabRegime_Tributario;
    TzvDataSet QPesquisaRegime_Tributario;
    TzvDataSet QListaLoockupRegime_Tributario;
    TDataSource DSListaRegime_Tributario;
    TDataSource DSListaLoockupRegime_Tributario;
};
