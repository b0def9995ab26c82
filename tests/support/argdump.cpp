// Writes its arguments, each ended by a NUL byte, to args.txt in its working folder.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv)
{
    std::FILE* f = std::fopen("args.txt.part", "wb");
    if (!f)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, f);
    if (std::fclose(f) != 0)
        return 1;
    // Renamed at the end so a reader never sees half a file.
    return std::rename("args.txt.part", "args.txt") == 0 ? 0 : 1;
}
