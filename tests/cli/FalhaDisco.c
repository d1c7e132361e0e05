/* A disk that fails on cue, for tests without root: loaded with LD_PRELOAD into a program, it
 * makes one kind of file operation fail with a chosen error from the Nth call on a file whose
 * path holds a chosen text, and every later such call (a full disk stays full).
 *
 *   QORB_FALHA_PADRAO   text the file's path must contain (the fd's path for write, fsync and
 *                       close; either name for rename)
 *   QORB_FALHA_OPERACAO write (write, fwrite), fsync (fsync, fdatasync), close (close, fclose:
 *                       the file is closed, the call answers the error) or rename
 *   QORB_FALHA_VEZ      the first call that fails, from 1 (default 1)
 *   QORB_FALHA_ERRNO    the error number (default ENOSPC)
 */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

static atomic_long chamadas;

static int operacao(const char *op) {
    const char *o = getenv("QORB_FALHA_OPERACAO");
    return o && strcmp(o, op) == 0;
}

static int caminhoCasa(const char *caminho) {
    const char *p = getenv("QORB_FALHA_PADRAO");
    return p && *p && caminho && strstr(caminho, p) != NULL;
}

static int fdCasa(int fd) {
    char link[64], alvo[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, alvo, sizeof alvo - 1);
    if (n <= 0)
        return 0;
    alvo[n] = '\0';
    return caminhoCasa(alvo);
}

/* Counts a matching call; whether it must fail. */
static int falhar(void) {
    const char *v = getenv("QORB_FALHA_VEZ");
    const long vez = v ? atol(v) : 1;
    const long n = atomic_fetch_add(&chamadas, 1) + 1;
    if (n < vez)
        return 0;
    const char *e = getenv("QORB_FALHA_ERRNO");
    errno = e ? atoi(e) : ENOSPC;
    return 1;
}

#define REAL(nome) ((__typeof__(&nome))dlsym(RTLD_NEXT, #nome))

ssize_t write(int fd, const void *buf, size_t n) {
    if (operacao("write") && fdCasa(fd) && falhar())
        return -1;
    return REAL(write)(fd, buf, n);
}

size_t fwrite(const void *buf, size_t tam, size_t n, FILE *f) {
    if (operacao("write") && fdCasa(fileno(f)) && falhar())
        return 0;
    return REAL(fwrite)(buf, tam, n, f);
}

int fsync(int fd) {
    if (operacao("fsync") && fdCasa(fd) && falhar())
        return -1;
    return REAL(fsync)(fd);
}

int fdatasync(int fd) {
    if (operacao("fsync") && fdCasa(fd) && falhar())
        return -1;
    return REAL(fdatasync)(fd);
}

int close(int fd) {
    if (operacao("close") && fdCasa(fd)) {
        const int r = REAL(close)(fd);
        const int e = errno;
        if (falhar())
            return -1;
        errno = e;
        return r;
    }
    return REAL(close)(fd);
}

int fclose(FILE *f) {
    if (operacao("close") && fdCasa(fileno(f))) {
        const int r = REAL(fclose)(f);
        const int e = errno;
        if (falhar())
            return EOF;
        errno = e;
        return r;
    }
    return REAL(fclose)(f);
}

int rename(const char *de, const char *para) {
    if (operacao("rename") && (caminhoCasa(de) || caminhoCasa(para)) && falhar())
        return -1;
    return REAL(rename)(de, para);
}
