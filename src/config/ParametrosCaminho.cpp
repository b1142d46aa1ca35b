#include "config/ParametrosCaminho.h"

namespace qarpa {

namespace {

QString SeVazio(const QString& valor, const QString& padrao) { return valor.isEmpty() ? padrao : valor; }

QString SeEmBranco(const QString& valor, const QString& padrao) {
    return valor.trimmed().isEmpty() ? padrao : valor;
}

}  // namespace

QString RaizSuite(const QString& caminho) {
    static const QString marca = QStringLiteral("MORV_8");
    const qsizetype posicao = caminho.indexOf(marca, 0, Qt::CaseInsensitive);
    return posicao < 0 ? caminho : caminho.left(posicao) + marca;
}

ParametrosCaminho LeParametrosCaminho(const SecaoMorv& secao, QChar separadorEstacao) {
    ParametrosCaminho p;
    p.ano = secao.valor(QStringLiteral("Ano"));
    p.servidor = secao.valor(QStringLiteral("Servidor"));
    p.servidorFotos = secao.valor(QStringLiteral("ServidorFOTOS"));
    p.servidorTabdef = SeVazio(secao.valor(QStringLiteral("ServidorTABDEF")), p.servidor);
    p.caminhoBaseDados = secao.valor(QStringLiteral("Caminho_Base_Dados"));
    p.caminhoBaseFotos = secao.valor(QStringLiteral("Caminho_Base_Fotos"));
    p.caminhoBaseDadosTabdef =
        SeVazio(secao.valor(QStringLiteral("Caminho_Base_Dados_TABDEF")), RaizSuite(p.caminhoBaseDados));
    p.diretorioServidor = secao.valor(QStringLiteral("Diretorio_Servidor"));
    p.diretorioServidorTabdef = SeEmBranco(secao.valor(QStringLiteral("Diretorio_Servidor_TABDEF")), p.diretorioServidor);
    p.diretorioServidorFotos = SeEmBranco(secao.valor(QStringLiteral("Diretorio_Servidor_FOTOS")), p.diretorioServidor);
    p.s = secao.valor(QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")) == u"LINUX" ? QStringLiteral("/")
                                                                                           : QStringLiteral("\\");
    p.w = separadorEstacao;
    return p;
}

}  // namespace qarpa
