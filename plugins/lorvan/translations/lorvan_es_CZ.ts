<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_CZ" sourcelanguage="zh_CN">
<context>
    <name>ImgAnalysisLorvan</name>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
    <message>
        <source>中心点</source>
        <translation>Středový bod</translation>
    </message>
    <message>
        <source>低温点</source>
        <translation>Studený bod</translation>
    </message>
    <message>
        <source>储存</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>发射率</source>
        <translation>Emisivita</translation>
    </message>
    <message>
        <source>另存</source>
        <translation>Uložit jako</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Exportovat do Excelu</translation>
    </message>
    <message>
        <source>导出PDF</source>
        <translation>Exportovat do PDF</translation>
    </message>
    <message>
        <source>恢复</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>水平对调</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>温度曲线</source>
        <translation>Teplotní profil</translation>
    </message>
    <message>
        <source>翻转</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>融合度</source>
        <translation>Míra fúze</translation>
    </message>
    <message>
        <source>融合调节</source>
        <translation>Nastavení fúze</translation>
    </message>
    <message>
        <source>超分</source>
        <translation>Superrozlišení</translation>
    </message>
    <message>
        <source>高温点</source>
        <translation>Horký bod</translation>
    </message>
</context>
</TS>
