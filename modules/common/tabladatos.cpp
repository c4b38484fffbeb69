/*
 * Pages through numbered rows in a grid and writes them to a text file, with the data supplied by
 * a derived class through virtuals. Once the dialog is open, page changes go through
 * MuestraPagina, which settles the first row and then updates buttons, grid and fields in that
 * order. m_nDesde doubles as the exchange variable of the number field, so a typed value lands in
 * it before it is checked; desdeAceptado_ keeps the last good row to return to. Rows count from 1.
 */
#include "modules/common/tabladatos.h"

#include "platform/crt.h"

#include <algorithm>
#include <utility>

DescripcionTabla DescripcionPrimeraFamilia(const std::string& sufijo, int maximo)
{
    DescripcionTabla d;
    d.familia = FamiliaTabla::VolverCancela;
    d.sufijo = sufijo;
    d.maximo = maximo;
    d.error33 = {"ERROR 33: Debes dar algún nombre al fichero en el que vas a guardar los datos", "ERROR 33"};
    d.error34 = {"ERROR 34: Los datos no se han podido guardar correctamente. Lo más probable es que te hayas "
                 "equivocado al escribir el nombre del fichero, o que no haya espacio suficiente en tu disco duro.",
        "ERROR 34"};
    d.error1201 = {"ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre 1 y el número total "
                   "de jugadas realizadas hasta el momento.",
        "ERROR 1201"};
    d.prefijoExito = "Los datos se han guardado correctamente en el fichero ";
    return d;
}

// ActualizaBotones skips the -1 in idMarco. idVolver keeps its -1 too, so a module that wants
// OnVolver called must set it before passing the description to the constructor, where the
// handlers are bound.
DescripcionTabla DescripcionSegundaFamilia(const std::string& sufijo, int maximo)
{
    DescripcionTabla d;
    d.familia = FamiliaTabla::VolverAcepta;
    d.sufijo = sufijo;
    d.maximo = maximo;
    d.idMarco = -1;
    d.reescribeTrasRechazo = true;
    d.error33 = {"ERROR 33: Debes dar algún nombre al fichero", "ERROR 33"};
    d.error34 = {"ERROR 34: Los datos no se han podido guardar correctamente", "ERROR 34 "};
    d.error1201 = {"ERROR 1201: El valor del dato a proporcionar debe estar comprendido entre uno y el número de "
                   "simulaciones hechas",
        "ERROR 1201"};
    d.prefijoExito = " Los datos se han guardado correctamente en el fichero ";
    return d;
}

DialogTemplate PlantillaPrimeraFamilia(const std::string& ajustesTabla)
{
    using CK = ControlKind;
    // VOLVER carries IDCANCEL and is the default button, so both Escape and Enter in a field close
    // the table. ES_NUMBER lets only digits be typed as the first row, but the field can still be
    // left empty.
    return {136, "Pantalla con las Muestras Obtenidas", 256, 199, 0,
        {
            {IDCANCEL, CK::DefPushButton, "&VOLVER AL MENU", 41, 172, 174, 20, 0, {}},
            {IDC_TABLA, CK::Custom, "", 7, 11, 164, 112, 0, ajustesTabla},
            {IDC_PRIMERAS, CK::PushButton, "&PRIMERAS", 186, 20, 56, 14, 0, {}},
            {IDC_ULTIMAS, CK::PushButton, "&ULTIMAS", 186, 38, 56, 14, 0, {}},
            {IDC_ANTERIORES, CK::PushButton, "&ANTERIORES", 186, 56, 56, 14, 0, {}},
            {IDC_SIGUIENTES, CK::PushButton, "&SIGUIENTES", 187, 74, 55, 14, 0, {}},
            {IDC_DESDE, CK::Edit, "", 192, 95, 46, 15, ES_NUMBER, {}},
            {IDC_NOMBRE, CK::Edit, "", 78, 140, 113, 16, 0, {}},
            {IDC_GUARDAR, CK::PushButton, "&GUARDAR", 195, 140, 49, 16, 0, {}},
            {IDC_VER_A_PARTIR, CK::GroupBox, "Ver a partir jugada", 179, 7, 70, 116, 0, {}},
            {-1, CK::GroupBox, "Guardar datos en un fichero", 7, 129, 242, 35, 0, {}},
            {-1, CK::Text, "Nombre del Fichero (sin extensión)", 13, 140, 65, 18, 0, {}},
        }};
}

CTablaDatosBase::CTablaDatosBase(const DialogTemplate& plantilla, DescripcionTabla descripcion, CDialog* parent)
    : CDialog(plantilla, parent), desc_(std::move(descripcion))
{
    // The ids are taken from desc_ because descripcion has already been moved from.
    ON_BN_CLICKED(desc_.idPrimeras, &CTablaDatosBase::OnPrimeras);
    ON_BN_CLICKED(desc_.idUltimas, &CTablaDatosBase::OnUltimas);
    ON_BN_CLICKED(desc_.idAnteriores, &CTablaDatosBase::OnAnteriores);
    ON_BN_CLICKED(desc_.idSiguientes, &CTablaDatosBase::OnSiguientes);
    ON_BN_CLICKED(desc_.idGuardar, &CTablaDatosBase::OnGuardar);
    ON_EN_CHANGE(desc_.idDesde, &CTablaDatosBase::OnChangeDesde);
    if (desc_.idVolver != -1)
        ON_BN_CLICKED(desc_.idVolver, &CTablaDatosBase::OnVolver);
}

void CTablaDatosBase::DoDataExchange(CDataExchange* pDX)
{
    // m_Tabla is tied to its control by this exchange, so an order list without Tabla would leave
    // the grid unattached.
    for (CampoTabla campo : desc_.intercambio) {
        switch (campo) {
        case CampoTabla::Desde: DDX_Text(pDX, desc_.idDesde, m_nDesde); break;
        case CampoTabla::Tabla: DDX_Control(pDX, desc_.idTabla, m_Tabla); break;
        case CampoTabla::Nombre: DDX_Text(pDX, desc_.idNombre, m_strNombre); break;
        }
    }
}

void CTablaDatosBase::PreparaTabla()
{
    if (!desc_.cabecera.empty())
        m_Tabla.SetHeaderFormat(desc_.cabecera);
}

int CTablaDatosBase::PrimeraFilaAlAbrir() const
{
    // 250 rows open at 151 and show 151..250; 100 rows or fewer open at 1.
    const int total = Total();
    return total > kFilasPagina ? total - (kFilasPagina - 1) : 1;
}

// With 60 rows this yields -39, which MuestraPagina raises to 1.
std::optional<int> CTablaDatosBase::PrimeraFilaUltimas() const { return Total() - (kFilasPagina - 1); }

BOOL CTablaDatosBase::OnInitDialog()
{
    // The base call runs the first exchange, which attaches the grid, so it has to precede
    // PreparaTabla. m_nDesde must be set before the buttons and the fill, since both work from it.
    CDialog::OnInitDialog();
    PreparaTabla();
    m_nDesde = PrimeraFilaAlAbrir();
    desdeAceptado_ = m_nDesde;
    ActualizaBotones();
    RellenaTabla();
    UpdateData(FALSE);
    return TRUE;
}

void CTablaDatosBase::ActualizaBotones()
{
    auto habilita = [this](int id, bool si) {
        if (id == -1)
            return;
        if (CWnd* w = GetDlgItem(id))
            w->EnableWindow(si);
    };
    const int total = Total();
    if (total <= kFilasPagina) {
        for (int id : {desc_.idPrimeras, desc_.idUltimas, desc_.idAnteriores, desc_.idSiguientes, desc_.idDesde,
                 desc_.idMarco})
            habilita(id, false);
        return;
    }
    habilita(desc_.idDesde, true);
    habilita(desc_.idMarco, true);

    const int f = m_nDesde;
    // With 250 rows the last full page starts at 151, so paging forward is enabled up to 150.
    const bool quedanPaginas = f < total - (kFilasPagina - 1);
    bool primeras = true, anteriores = true, ultimas = quedanPaginas, siguientes = quedanPaginas;
    if (f == 1) {
        primeras = anteriores = false;
        ultimas = siguientes = true;
    } else if (f == desc_.maximo) {
        ultimas = siguientes = false;
    } else if (f <= kFilasPagina) {
        // From rows 2..100 a full step back would fall below 1, so ANTERIORES is off and PRIMERAS
        // remains as the way back.
        anteriores = false;
    }
    habilita(desc_.idPrimeras, primeras);
    habilita(desc_.idAnteriores, anteriores);
    habilita(desc_.idUltimas, ultimas);
    habilita(desc_.idSiguientes, siguientes);
}

void CTablaDatosBase::RellenaTabla()
{
    AntesDeRellenar();
    if (!HayDatos()) {
        m_Tabla.SetRowCount(1);
        return;
    }
    const int total = Total();
    const int desde = PrimeraFilaMostrada();
    // 250 rows shown from 201 give min(100, 50) = 50.
    int filas = total <= kFilasPagina ? total : std::min(kFilasPagina, total - desde + 1);
    // Only rows that exist are ever read, whatever the first row holds.
    if (desde < 1)
        filas = 0;
    // Cuts the short-table case, where filas starts as the whole total: 60 rows shown from 21 drop
    // from 60 to 40. The inner max keeps the upper bound at 0 or more, as std::clamp requires
    // bounds in order.
    filas = std::clamp(filas, 0, std::max(0, total - desde + 1));
    // Row 0 holds the titles, hence one more than the data rows.
    m_Tabla.SetRowCount(filas + 1);
    for (int i = 1; i <= filas; ++i) {
        const int j = desde + i - 1;
        // SetCellText writes to the current cell, so row and column are chosen first. Column 0
        // takes the row number, and the texts from Columnas start at column 1.
        m_Tabla.SetCurrentRow(i);
        m_Tabla.SetCurrentColumn(0);
        m_Tabla.SetCellText(crt::format("%i", j));
        const std::vector<std::string> columnas = Columnas(j);
        for (std::size_t c = 0; c < columnas.size(); ++c) {
            m_Tabla.SetCurrentColumn(static_cast<long>(c + 1));
            m_Tabla.SetCellText(columnas[c]);
        }
    }
}

// The fields are written without being read first, so a name typed and not
// yet saved gives way to m_strNombre.
void CTablaDatosBase::MuestraPagina(int desde)
{
    // The number is not clamped without data: ANTERIORES from 1 leaves -99 in the field, and
    // neither grid nor buttons are touched.
    if (!HayDatos()) {
        m_nDesde = desdeAceptado_ = desde;
        UpdateData(FALSE);
        return;
    }
    // With 250 rows and the default limit, SIGUIENTES from 150 asks for 250 and shows that row
    // alone. The inner max covers a limit of 0, which would put the upper bound under the lower
    // one.
    m_nDesde = std::clamp(desde, 1, std::max(1, MayorPrimeraFila()));
    desdeAceptado_ = m_nDesde;
    ActualizaBotones();
    RellenaTabla();
    UpdateData(FALSE);
}

void CTablaDatosBase::OnPrimeras() { MuestraPagina(1); }

void CTablaDatosBase::OnUltimas()
{
    if (const std::optional<int> desde = PrimeraFilaUltimas())
        MuestraPagina(*desde);
    else
        UpdateData(FALSE);
}

void CTablaDatosBase::OnAnteriores() { MuestraPagina(desdeAceptado_ - kFilasPagina); }

void CTablaDatosBase::OnSiguientes() { MuestraPagina(desdeAceptado_ + kFilasPagina); }

void CTablaDatosBase::OnChangeDesde()
{
    if (!HayDatos()) {
        UpdateData(TRUE);
        return;
    }
    if (!UpdateData(TRUE)) {
        // An empty field or one that holds no whole number: the framework has
        // said so; the last accepted number goes back into it.
        MuestraPagina(desdeAceptado_);
        return;
    }
    // The limit is not the last full page: with 250 rows and the default MayorPrimeraFila, 240 is
    // accepted and shows 240..250.
    if (m_nDesde < 1 || m_nDesde > MayorPrimeraFila()) {
        MessageBox(desc_.error1201);
        if (desc_.reescribeTrasRechazo)
            UpdateData(FALSE);
        // The page stays, and so does the row the paging starts from.
        m_nDesde = desdeAceptado_;
        return;
    }
    MuestraPagina(m_nDesde);
}

void CTablaDatosBase::OnGuardar()
{
    // All the fields are read, not just the name, so an unreadable first-row number stops the save
    // as well.
    if (!UpdateData(TRUE) || !HayDatos())
        return;
    if (m_strNombre.empty()) {
        MessageBox(desc_.error33);
        return;
    }
    m_strNombre += desc_.sufijo;
    crt::TextFile fichero;
    if (!fichero.open(m_strNombre)) {
        MessageBox(desc_.error34);
        return;
    }
    // FilasFichero may be overridden to differ from Total, so LineaFichero must answer for every k
    // up to it, even past the last row.
    const int lineas = FilasFichero();
    for (int k = 1; k <= lineas; ++k)
        fichero.write(LineaFichero(k));
    fichero.write(BloqueFinal());
    // A disk that fills up or a device that refuses the bytes is a failed
    // save, not a saved file.
    if (!fichero.close()) {
        MessageBox(desc_.error34);
        return;
    }
    m_strNombre = desc_.prefijoExito + m_strNombre;
    MessageBox(m_strNombre, "", MB_ICONINFORMATION);
}

void CTablaDatosBase::OnVolver()
{
    // The qualified call runs CDialog's own OnOK and passes over any override, while OnCancel is
    // dispatched normally.
    if (desc_.familia == FamiliaTabla::VolverAcepta)
        CDialog::OnOK();
    else
        OnCancel();
}
