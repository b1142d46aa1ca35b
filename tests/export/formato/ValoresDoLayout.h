#pragma once
// A row that gives every named value of a layout an empty text, except the
// values written as stored, which get a text of their width ("1").
#include "export/formato/LayoutRegistro.h"

namespace qarpa {

inline ValoresRegistro ValoresVazios(const LayoutRegistro& layout)
{
    ValoresRegistro valores;
    for (const CampoLayout& campo : layout.campos) {
        if (campo.origem.tipo != OrigemCampo::Tipo::ValorNomeado)
            continue;
        const int tamanho = campo.tipo == TipoCampoLayout::ComoGravado ? campo.tamanho : 0;
        valores.insert(QString::fromLatin1(campo.origem.conteudo), QString(tamanho, QLatin1Char('1')));
    }
    return valores;
}

}  // namespace qarpa
