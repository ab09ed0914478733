// The running-time evaluation: the process entry.
int main()
{
    return 0;
}
