#pragma once
// Declaration shorthand for record classes whose columns are their property names in lower case, as
// in the two configuration tables: one line a property, the mapping derived from the name.
#include "persistence/mapping/zvRTTIHelper.h"

// The same lower-case column on both sides, without table alias or JSON name.
#define QV_PROP_COLUNA(Tipo, Nome, ...)                                                                       \
    ZV_PROP(Tipo, Nome, Campo(QStringLiteral(#Nome).toLower(), QStringLiteral(#Nome).toLower(), QString())    \
            __VA_OPT__(, ) __VA_ARGS__)

// The lower-case column on PostgreSQL and none declared on MySQL.
#define QV_PROP_COLUNA_PG(Tipo, Nome, ...)                                                                    \
    ZV_PROP(Tipo, Nome, Campo(QStringLiteral(#Nome).toLower(), QString(), QString()) __VA_OPT__(, ) __VA_ARGS__)
