<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM</name>
    <message>
        <source>Ansicht</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Beleuchtung Bit</source>
        <translation>Освещение бит</translation>
    </message>
    <message>
        <source>Beleuchtung Wert</source>
        <translation>Освещение значение</translation>
    </message>
    <message>
        <source>Bewegungsmelder</source>
        <translation>Датчик движения</translation>
    </message>
    <message>
        <source>Darstellung</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Freigabe</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Freigabe Helligkeit</source>
        <translation>Разрешение по яркости</translation>
    </message>
    <message>
        <source>Freigabe Uhr</source>
        <translation>Разрешение по часам</translation>
    </message>
    <message>
        <source>Hausstatus</source>
        <translation>Состояние дома</translation>
    </message>
    <message>
        <source>Helligkeit</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Hintergrund</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Горизонтально</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Keine Logiken von Typ Bewegungsmelder vorhanden. Legen Sie zuerst Logiken vom Typ Bewegungsmelder an um diese dann mit Bedienelemente zu verknüpfen.</source>
        <translation>Нет логических блоков типа «Датчик движения». Сначала создайте блоки типа «Датчик движения», затем свяжите их с элементами управления.</translation>
    </message>
    <message>
        <source>Linie Breite</source>
        <translation>Толщина линии</translation>
    </message>
    <message>
        <source>Popup</source>
        <translation>Всплывающее окно</translation>
    </message>
    <message>
        <source>Restzeit</source>
        <translation>Оставшееся время</translation>
    </message>
    <message>
        <source>Schrift/Linie</source>
        <translation>Шрифт/линия</translation>
    </message>
    <message>
        <source>Taster</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Titelleiste</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Vertikal</source>
        <translation>Вертикально</translation>
    </message>
    <message>
        <source>Vordergrund</source>
        <translation>Передний план</translation>
    </message>
    <message>
        <source>Zeit Popup</source>
        <translation>Время всплывающего окна</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen</name>
    <message>
        <source>Beenden</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Einstellen Automatik</source>
        <translation>Настройка автоматики</translation>
    </message>
    <message>
        <source>Einstellen Melder</source>
        <translation>Настройка датчика</translation>
    </message>
    <message>
        <source>Melder</source>
        <translation>Датчик</translation>
    </message>
</context>
<context>
    <name>CZT_Gui_Control_App_Hausstatus_BWM_Popup_Einstellen_Melder</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 Lux</source>
        <translation>%1 лк</translation>
    </message>
    <message>
        <source>%1 Sek</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Ausschaltverzögerung</source>
        <translation>Задержка выключения</translation>
    </message>
    <message>
        <source>Dunkel unter</source>
        <translation>Темно ниже</translation>
    </message>
    <message>
        <source>Dämmerung</source>
        <translation>Сумерки</translation>
    </message>
    <message>
        <source>Hell über</source>
        <translation>Светло выше</translation>
    </message>
    <message>
        <source>Helligkeitsabhängig</source>
        <translation>Зависит от яркости</translation>
    </message>
    <message>
        <source>Keine Bewegung</source>
        <translation>Нет движения</translation>
    </message>
    <message>
        <source>Nacht</source>
        <translation>Ночь</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Verzögerungszeit</source>
        <translation>Время задержки</translation>
    </message>
    <message>
        <source>aktuell: %1 Lux</source>
        <translation>сейчас: %1 лк</translation>
    </message>
    <message>
        <source>freigegeben</source>
        <translation>разрешён</translation>
    </message>
    <message>
        <source>gesperrt</source>
        <translation>заблокирован</translation>
    </message>
</context>
</TS>
