/* Listens where a service manager would: binds a Unix datagram socket at the path given and
 * prints each message it receives as one line, so that an end-to-end test sees what the console
 * tells systemd (READY=1, WATCHDOG=1) without systemd.
 *   notify-listener SOCKET_PATH */
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(int argc, char** argv) {
    struct sockaddr_un address = {.sun_family = AF_UNIX};
    if (argc != 2 || strlen(argv[1]) >= sizeof address.sun_path) {
        fprintf(stderr, "usage: notify-listener SOCKET_PATH (shorter than %zu bytes)\n",
                sizeof address.sun_path);
        return 2;
    }
    strcpy(address.sun_path, argv[1]);
    int listener = socket(AF_UNIX, SOCK_DGRAM, 0);
    if (listener < 0 || bind(listener, (struct sockaddr*)&address, sizeof address) != 0) {
        perror(argv[1]);
        return 1;
    }
    char message[4096];
    for (;;) {
        ssize_t size = recv(listener, message, sizeof message - 1, 0);
        if (size < 0) {
            perror("recv");
            return 1;
        }
        /* One notice may hold several lines ("READY=1\nSTATUS=..."): each is printed. */
        message[size] = '\0';
        printf("%s\n", message);
        fflush(stdout);
    }
}
