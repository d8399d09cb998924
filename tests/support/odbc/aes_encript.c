/* A stand-in of the account database's password function for the tests'
   SQLite database: AES_Encript(text, key) gives "enc:" and the hexadecimal
   bytes of the text's UTF-8, each added to the key's byte at its place. Not a
   cipher: it only makes the stored column differ from the typed password the
   same way every time. */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

#include <stdlib.h>
#include <string.h>

static void aes_encript(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    (void)argc;
    const unsigned char* text = sqlite3_value_text(argv[0]);
    const unsigned char* key = sqlite3_value_text(argv[1]);
    if (!text || !key) {
        sqlite3_result_null(ctx);
        return;
    }
    const size_t n = strlen((const char*)text), k = strlen((const char*)key);
    char* out = malloc(4 + 2 * n + 1);
    if (!out) {
        sqlite3_result_error_nomem(ctx);
        return;
    }
    static const char hex[] = "0123456789abcdef";
    memcpy(out, "enc:", 4);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char b = (unsigned char)(text[i] + (k ? key[i % k] : 0));
        out[4 + 2 * i] = hex[b >> 4];
        out[5 + 2 * i] = hex[b & 15];
    }
    out[4 + 2 * n] = 0;
    sqlite3_result_text(ctx, out, -1, free);
}

#ifdef _WIN32
__declspec(dllexport)
#endif
int sqlite3_extension_init(sqlite3* db, char** err, const sqlite3_api_routines* api) {
    (void)err;
    SQLITE_EXTENSION_INIT2(api);
    return sqlite3_create_function(db, "AES_Encript", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, 0, aes_encript, 0, 0);
}
