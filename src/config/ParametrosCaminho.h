#pragma once
// The settings of section "MORV" that the folder lookup uses, with their
// defaults applied and the separators fixed.
#include "config/ArquivoIni.h"

#include <QString>

namespace qarpa {

struct ParametrosCaminho {
    QString ano;                      // Ano
    QString servidor;                 // Servidor
    QString servidorFotos;            // ServidorFOTOS
    QString servidorTabdef;           // ServidorTABDEF
    QString caminhoBaseDados;         // Caminho_Base_Dados
    QString caminhoBaseFotos;         // Caminho_Base_Fotos
    QString caminhoBaseDadosTabdef;   // Caminho_Base_Dados_TABDEF
    QString diretorioServidor;        // Diretorio_Servidor
    QString diretorioServidorTabdef;  // Diretorio_Servidor_TABDEF
    QString diretorioServidorFotos;   // Diretorio_Servidor_FOTOS
    QString s;                        // separator of paths on the server
    QString w;                        // separator of paths on the workstation
};

ParametrosCaminho LeParametrosCaminho(const SecaoMorv& secao, QChar separadorEstacao);

// The path up to and including the first "MORV_8" (any case), written in upper
// case and without what follows; the path unchanged when it has none.
QString RaizSuite(const QString& caminho);

}  // namespace qarpa
