#pragma once
// The accounting entities (TABEMPRESA) as the report windows look them up.

#include <QString>
#include <optional>
#include <vector>

namespace qorb {

struct EntidadeCadastrada {
    QString codigo; // EMPRESA
    QString nome;   // NOME
};

// Every entity, by code. Throws DatabaseError.
std::vector<EntidadeCadastrada> entidadesCadastradas();
// The name of the entity of that code; nullopt when there is none. Throws DatabaseError.
std::optional<QString> nomeEntidade(int codigo);

} // namespace qorb
