// Record 100: one line per journal entry of the period, written event code by
// event code (for the budget-law file, event code and key), debits before
// credits. The entry statement is read once, each row fetched straight into
// the hand-over to a second thread, which makes its values and renders the
// line while this one goes on fetching, converts it to Windows-1252, and
// keeps it in a temporary file until its group's turn, when the two sequence
// numbers go in.
#include "common/Excecoes.h"
#include "data/BaseDados.h"
#include "data/firebird/Comando.h"
#include "export/lancamentos/ConsultaLancamentos.h"
#include "export/lancamentos/ConsumidorLinhas.h"
#include "export/lancamentos/ContagemLancamentos.h"
#include "export/lancamentos/GruposLancamento.h"
#include "export/lancamentos/LicitacoesExportacao.h"
#include "export/lancamentos/LinhasPendentes.h"
#include "export/lancamentos/MontadorRegistro100.h"
#include "export/lancamentos/PessoasPeriodo.h"
#include "export/lancamentos/Registro100.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace qarpa {
namespace {

// How many rows are fetched between two looks at the cancel request.
constexpr int LinhasEntreVerificacoes = 256;

// Ten digits in place, zero-filled on the left; a wider number keeps its
// leftmost ten. Digits only, as every "I" field: no sign.
void EscreveNumero(QByteArray& linha, int posicao, qint64 numero)
{
    char texto[24];
    const char* fim = std::to_chars(texto, texto + sizeof texto, numero).ptr;
    const char* inicio = texto;
    if (*inicio == '-') ++inicio;
    const int tamanho = std::min(int(fim - inicio), 10);
    char* destino = linha.data() + posicao;
    std::fill_n(destino, 10 - tamanho, '0');
    std::copy_n(inicio, tamanho, destino + 10 - tamanho);
}

}  // namespace

void Registro_100(const DadosExportacao& dados, TDM& dm, SaidaRegistros& saida)
{
    saida.andamento.CRIAR_ARQ(QStringLiteral("100 - Registros de Lançamento"));
    // The persons list of the period is open in CdsRet (MontaListaPessoas).
    const PessoasPeriodo pessoas(dm.CdsRet);

    dm.Conexao.Open();
    std::optional<fb::Transacao> propria;
    fb::Transacao* transacao = dm.Transacao && dm.Transacao->ativa() ? &*dm.Transacao : nullptr;
    if (!transacao) transacao = &propria.emplace(dm.Conexao.anexo(), fb::ModoTransacao::Leitura);

    const LicitacoesExportacao licitacoes(*transacao);
    // The second bar counts the rows fetched, then the lines written.
    const int previstas = ContaLancamentos(dm.opcoesHost(), dados.Filtro, [&saida] { return saida.andamento.cancelamentoPedido(); });
    saida.andamento.progressoLinhas(0, previstas);
    fb::Comando consulta(*transacao, SqlLancamentos(dados.Referencia, dados.Filtro));
    consulta.executa();
    MontadorRegistro100 montador(dados, consulta, pessoas, licitacoes);
    GruposLancamento grupos(consulta, dados.Referencia == QLatin1String("901"));
    const int operacao = consulta.indiceColuna(QStringLiteral("OPERACAO"));

    LinhasPendentes pendentes;
    LinhaMontada montada;
    // Runs on the consumer's thread: grupos, montador, montada and pendentes
    // are its own until conclui(); the lookups behind montador are read-only.
    ConsumidorLinhas renderizacao(consulta, [&](const LinhaConsulta& valores) {
        const quint32 grupo = grupos.grupoDe(valores);
        const fb::Valor& lado = valores[std::size_t(operacao)];
        // Both amounts zero: counted, never written.
        if (lado != QLatin1String("D") && lado != QLatin1String("C")) return;
        montador.monta(valores, montada);
        pendentes.acrescenta(grupo, lado == QLatin1String("C"), montada.linha, montada.mensagens);
    });
    int total = 0;
    while (renderizacao.busca()) {
        if (++total % LinhasEntreVerificacoes == 0) {
            saida.andamento.verificaCancelamento();
            saida.andamento.progressoLinhas(total, std::max(previstas, total));
        }
    }
    renderizacao.conclui();
    consulta.fecha();
    propria.reset();

    pendentes.ordena(grupos.ordem());
    const int escrever = int(pendentes.quantidade());
    saida.andamento.progressoLinhas(0, escrever);
    int escritas = 0;
    QByteArray linha;
    QList<CaractereSubstituido> substituidos;
    QStringList mensagens;
    for (;;) {
        saida.andamento.verificaCancelamento();
        if (!pendentes.proxima(linha, substituidos, mensagens)) break;
        EscreveNumero(linha, montador.posicaoSequencia(), ++saida.Sequencia);
        EscreveNumero(linha, montador.posicaoSequenciaContabil(), ++saida.SequenciaContabil);
        for (const QString& mensagem : mensagens) saida.andamento.inconsistencia(mensagem);
        saida.Arquivo.escreveLinha(linha, std::move(substituidos));
        if (++escritas % LinhasEntreVerificacoes == 0) saida.andamento.progressoLinhas(escritas, escrever);
    }
    // Every rendered line must have found its group's turn; a line left over
    // would leave a short file reported as complete.
    if (escritas != escrever)
        throw ErroArquivo(QStringLiteral("Registro 100: %1 linhas gravadas de %2 esperadas").arg(escritas).arg(escrever));
    saida.andamento.progressoLinhas(escrever, escrever);
    saida.andamento.Fecha_arq(total);
}

}  // namespace qarpa
