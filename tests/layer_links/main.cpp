// The program that links one layer library on its own (see layers.cmake):
// it only gives the link a start; the layer's files are linked in whole.
int main()
{
    return 0;
}
