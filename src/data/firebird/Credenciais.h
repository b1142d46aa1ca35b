#pragma once
// Settings of section "MORV" of MORV.INI that hold the module's database user
// and password; the defaults apply when a key is absent.
namespace qarpa::fb {

inline constexpr const char* SecaoCredenciais = "MORV";
inline constexpr const char* ChaveUsuarioBD = "Usuario_BD";
inline constexpr const char* ChaveSenhaBD = "Senha_BD";
inline constexpr const char* UsuarioBDPadrao = "QDXMORV8";
inline constexpr const char* SenhaBDPadrao = "wtkz";
// The module's SQL role.
inline constexpr const char* PapelBD = "RoleName";

}  // namespace qarpa::fb
