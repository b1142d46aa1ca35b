#pragma once
// The embedded engine shared between processes of this module (the desktop
// window open while qarpa-cli runs). The engine's default mode locks a
// database file for one process; SuperClassic lets several processes attach
// to one file at once, but it can only be chosen in the firebird.conf of the
// engine's root folder, not per attachment. So the module keeps a private
// root of its own whose firebird.conf asks for SuperClassic before including
// the system's, with the system root's plugins, libraries and messages
// linked in and its character-set modules copied, and points the FIREBIRD
// variable at it. Every embedded attachment of every process of the module
// then uses the same mode.
#include <QString>

namespace qarpa::fb {

// Where the private root lives: a folder of the user's cache.
QString PastaRaizEmbarcada();

// Prepares the private root for the client library loaded from
// arquivoBiblioteca and sets FIREBIRD to it. Must run before the library's
// first call. Returns false, leaving the environment alone, when no system
// root is found or the folder cannot be written: the engine then keeps its
// default mode and a second process is told that the database is in use.
bool PreparaRaizEmbarcada(const QString& arquivoBiblioteca);

}  // namespace qarpa::fb
