#include "modules/urnas/ptabladatos.h"

#include "modules/urnas/experimento.h"
#include "modules/urnas/plantillas.h"

CPTablaDatos::CPTablaDatos(CDialog* parent)
    : CTablaDatosBase(urnas::PlantillaTablaDatos(), DescripcionPrimeraFamilia("_urnas.zev", MAX_JUGADAS), parent)
{
}

// The name first, then the first row and the grid.
void CPTablaDatos::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_NOMBRE, m_strNombre);
    DDX_Text(pDX, IDC_DESDE, m_nDesde);
    DDX_Control(pDX, IDC_TABLA, m_Tabla);
}

int CPTablaDatos::Total() const { return g_nMuestras; }

std::vector<std::string> CPTablaDatos::Columnas(int j) const { return {ColumnaValor(j)}; }

std::string CPTablaDatos::LineaFichero(int k) const { return FilaFichero(k); }

std::string CPTablaDatos::BloqueFinal() const { return BloqueFinalFichero(); }
